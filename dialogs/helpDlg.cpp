#include "dialogs/helpDlg.h"

#include "config/ProgramStrings.h"
#include "platform/Accessibility.h"
#include "resources/QuillionIcon.h"

#include <wx/icon.h>
#include <wx/translation.h>

const char* const* const Self_helpDlg_XPM = quillionIconXpm;

const wxSize helpDlg::designClientSize(614, 502);

namespace {
const size_t authorRow = 52;
const size_t versionRow = 53;
const int closeBtnId = 1346;
} // namespace

wxBEGIN_EVENT_TABLE(helpDlg, wxDialog)
    EVT_CLOSE(helpDlg::OnClose)
    EVT_BUTTON(closeBtnId, helpDlg::closeBtnClick)
    EVT_DPI_CHANGED(helpDlg::OnDpiChanged)
wxEND_EVENT_TABLE()

helpDlg::helpDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    CreateGUIControls();
}

helpDlg::~helpDlg() = default;

void helpDlg::CreateGUIControls()
{
    SetTitle(wxGETTEXT_IN_CONTEXT("Help window: title", "Help - Quillion"));
    SetIcon(wxIcon(Self_helpDlg_XPM));
    createControls(this, designClientSize, controlTable, m_controls);

    // TRANSLATORS: %s is the program's version, such as 0.1.1.
    m_controls[versionRow]->SetLabel(wxString::Format(wxGETTEXT_IN_CONTEXT("Help window: versionNum", "Version: %s"),
                                                      version));
    m_controls[authorRow]->SetLabel(wxString::Format(
        // TRANSLATORS: %s is the year; "@%s Quillion by ZRK" stays as it is, the thanks are yours to word.
        wxGETTEXT_IN_CONTEXT("Help window: author", "@%s Quillion by ZRK, with thanks to Vilem for testing"), year));
    holdInk(m_controls[authorRow]);

    // Escape closes the window as its one button does.
    SetEscapeId(closeBtnId);
    platform::dropGuessedLabels(this);
}

void helpDlg::OnDpiChanged(wxDPIChangedEvent& event)
{
    layOutAgain(this, designClientSize, controlTable, m_controls);
    event.Skip();
}

void helpDlg::OnClose(wxCloseEvent&)
{
    Destroy();
}

void helpDlg::closeBtnClick(wxCommandEvent&)
{
    Destroy();
}
