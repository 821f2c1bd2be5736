#include "dialogs/EditActionsDlg.h"

#include "dialogs/ActionCatalogue.h"
#include "dialogs/MessageBox.h"
#include "dialogs/helpDlg.h"
#include "platform/Process.h"
#include "resources/QuillionIcon.h"

#include <cstring>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/icon.h>
#include <wx/msgdlg.h>

const char* const* const Self_EditActionsDlg_XPM = quillionIconXpm;

const wxSize EditActionsDlg::designSize(595, 340);

std::function<bool(const std::string&)> EditActionsDlg::restarter = [](const std::string& executable) {
    return platform::startDetached(executable);
};

wxBEGIN_EVENT_TABLE(EditActionsDlg, wxDialog)
    EVT_CLOSE(EditActionsDlg::OnClose)
    EVT_BUTTON(2462, EditActionsDlg::saveBtnClick)
    EVT_BUTTON(2461, EditActionsDlg::defaultsBtnClick)
    EVT_BUTTON(2460, EditActionsDlg::helpBtnClick)
    EVT_DPI_CHANGED(EditActionsDlg::OnDpiChanged)
wxEND_EVENT_TABLE()

EditActionsDlg::EditActionsDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    CreateGUIControls();
}

EditActionsDlg::~EditActionsDlg() = default;

void EditActionsDlg::CreateGUIControls()
{
    SetTitle("Quillion");
    SetIcon(wxIcon(Self_EditActionsDlg_XPM));
    createControls(this, designSize, controlTable, m_controls);

    // Bind the catalogue's check boxes and the rows choice by their names,
    // so that the control table stays the one source of the layout.
    auto control = [this](const char* name) {
        for (size_t i = 0; i < controlCount; ++i)
            if (std::strcmp(controlTable[i].name, name) == 0)
                return m_controls[i];
        return static_cast<wxWindow*>(nullptr);
    };
    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        m_rowBoxes[row].show = static_cast<wxCheckBox*>(control(actionCatalogue[row].showBox));
        m_rowBoxes[row].perm = static_cast<wxCheckBox*>(control(actionCatalogue[row].permBox));
    }
    m_rowsChoice = static_cast<wxChoice*>(control(rowsKey));
    m_rowsChoice->SetSelection(9);

    loadSettings();
}

void EditActionsDlg::OnDpiChanged(wxDPIChangedEvent& event)
{
    layOutAgain(this, designSize, controlTable, m_controls);
    event.Skip();
}

void EditActionsDlg::OnClose(wxCloseEvent&)
{
    if (showMessage("Are you sure you want to exit?\n\nAll unsaved settings will be lost!", "Exit?",
                    wxYES_NO) == wxYES)
        Destroy();
}

void EditActionsDlg::helpBtnClick(wxCommandEvent&)
{
    // The help dialog destroys itself when it is closed.
    helpDlg* help = new helpDlg(nullptr, 1, "Help - Quillion", wxDefaultPosition, wxDefaultSize,
                                wxDEFAULT_DIALOG_STYLE);
    help->ShowModal();
}
