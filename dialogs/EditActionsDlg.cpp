#include "dialogs/EditActionsDlg.h"

#include "dialogs/ActionCatalogue.h"
#include "dialogs/MessageBox.h"
#include "dialogs/helpDlg.h"
#include "platform/Accessibility.h"
#include "platform/Process.h"
#include "resources/QuillionIcon.h"

#include <cstring>
#include <vector>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/icon.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

const char* const* const Self_EditActionsDlg_XPM = quillionIconXpm;

const wxSize EditActionsDlg::designClientSize(589, 315);

std::function<bool(const std::string&, const wxString&)> EditActionsDlg::restarter = platform::startDetached;

wxBEGIN_EVENT_TABLE(EditActionsDlg, wxDialog)
    EVT_CLOSE(EditActionsDlg::OnClose)
    EVT_CHAR_HOOK(EditActionsDlg::OnCharHook)
    EVT_BUTTON(2462, EditActionsDlg::saveBtnClick)
    EVT_BUTTON(2461, EditActionsDlg::defaultsBtnClick)
    EVT_BUTTON(2460, EditActionsDlg::helpBtnClick)
    EVT_DPI_CHANGED(EditActionsDlg::OnDpiChanged)
wxEND_EVENT_TABLE()

EditActionsDlg::EditActionsDlg(FilePlace place, wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_place(std::move(place))
{
    CreateGUIControls();
}

EditActionsDlg::~EditActionsDlg() = default;

void EditActionsDlg::CreateGUIControls()
{
    SetTitle("Quillion");
    SetIcon(wxIcon(Self_EditActionsDlg_XPM));
    createControls(this, designClientSize, controlTable, m_controls);

    // Bind the catalogue's check boxes and the rows choice by their names,
    // so that the control table stays the one source of the layout.
    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        m_rowBoxes[row].show = static_cast<wxCheckBox*>(controlNamed(actionCatalogue[row].showBox));
        m_rowBoxes[row].perm = static_cast<wxCheckBox*>(controlNamed(actionCatalogue[row].permBox));
    }
    m_rowsChoice = static_cast<wxChoice*>(controlNamed(rowsKey));
    m_rowsChoice->SetSelection(9);
    serveKeyboardAndScreenReaders();

    loadSettings();
}

wxWindow* EditActionsDlg::controlNamed(const char* name) const
{
    for (size_t i = 0; i < controlCount; ++i)
        if (std::strcmp(controlTable[i].name, name) == 0)
            return m_controls[i];
    return nullptr;
}

namespace {
// The column headings over each box of rows: "Action Name:", "Show?", then
// "Permanent?".
const char* const columnHeadings[2][3] = {{"WxStaticText2", "WxStaticText3", "WxStaticText4"},
                                         {"WxStaticText29", "WxStaticText30", "WxStaticText31"}};
} // namespace

void EditActionsDlg::serveKeyboardAndScreenReaders()
{
    // Each check box is named by its row and its column; the rows choice by
    // the text before it. A row's text is headed by its column's heading.
    auto labelOfRow = [this](const char* text) {
        for (size_t i = 0; i < controlCount; ++i)
            if (controlTable[i].kind == Kind::StaticText && std::strcmp(controlTable[i].label.text, text) == 0)
                return m_controls[i];
        return static_cast<wxWindow*>(nullptr);
    };
    platform::presentAsDialog(this);
    platform::dropGuessedLabels(this);
    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        const auto& headings = columnHeadings[row < actionCatalogue.size() / 2 ? 0 : 1];
        wxWindow* label = labelOfRow(actionCatalogue[row].label);
        wxWindow* name = controlNamed(headings[0]);
        wxWindow* show = controlNamed(headings[1]);
        wxWindow* perm = controlNamed(headings[2]);
        platform::setAccessibleName(label, label->GetLabel(), {name});
        platform::setAccessibleName(m_rowBoxes[row].show, label->GetLabel() + " " + show->GetLabel(), {label, show});
        platform::setAccessibleName(m_rowBoxes[row].perm, label->GetLabel() + " " + perm->GetLabel(), {label, perm});
    }
    wxWindow* rowsLabel = controlNamed("WxStaticText1");
    platform::setAccessibleName(m_rowsChoice, rowsLabel->GetLabel(), {rowsLabel});
    platform::markFocusedCheckBoxes(this);

    // The keyboard goes through the window as it is read: the rows choice,
    // the buttons left to right, then each box's rows top to bottom, Show?
    // before Permanent?. The controls keep the order they were made in.
    std::vector<wxWindow*> order = {m_rowsChoice, controlNamed("helpBtn"), controlNamed("defaultsBtn"),
                                    controlNamed("saveBtn")};
    for (const RowBoxes& boxes : m_rowBoxes) {
        order.push_back(boxes.show);
        order.push_back(boxes.perm);
    }
    order.front()->MoveBeforeInTabOrder(GetChildren().front());
    for (size_t i = 1; i < order.size(); ++i)
        order[i]->MoveAfterInTabOrder(order[i - 1]);
    // Once the window is on screen: before, the toolkit picks a control of
    // its own when it shows the window.
    CallAfter([this] { m_rowsChoice->SetFocus(); });
}

void EditActionsDlg::OnDpiChanged(wxDPIChangedEvent& event)
{
    layOutAgain(this, designClientSize, controlTable, m_controls);
    event.Skip();
}

void EditActionsDlg::OnClose(wxCloseEvent&)
{
    const wxString text = wxGETTEXT_IN_CONTEXT("exit question", "Are you sure you want to exit?\n\nAll unsaved "
                                               "settings will be lost!");
    if (showMessage(text, wxGETTEXT_IN_CONTEXT("exit question: caption", "Exit?"), wxYES_NO) == wxYES)
        Destroy();
}

void EditActionsDlg::OnCharHook(wxKeyEvent& event)
{
    // Escape leaves a dialog; here that is a close request, which asks first.
    if (IsEscapeKey(event)) {
        Close();
        return;
    }
    event.Skip();
}

void EditActionsDlg::helpBtnClick(wxCommandEvent&)
{
    // The help dialog destroys itself when it is closed.
    helpDlg* help = new helpDlg(nullptr, 1, wxGETTEXT_IN_CONTEXT("Help window: title", "Help - Quillion"),
                                wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    help->ShowModal();
}
