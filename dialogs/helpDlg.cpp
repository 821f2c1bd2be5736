#include "dialogs/helpDlg.h"

#include "config/ProgramStrings.h"
#include "platform/Accessibility.h"
#include "resources/QuillionIcon.h"

#include <wx/icon.h>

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
    SetTitle("Help - Quillion");
    SetIcon(wxIcon(Self_helpDlg_XPM));
    createControls(this, designClientSize, controlTable, m_controls);

    m_controls[versionRow]->SetLabel("Version: " + version);
    m_controls[authorRow]->SetLabel("@" + year + " Quillion by ZRK, with thanks to Vilem for testing");
    holdInk(m_controls[authorRow]);
    growToFit(this, designClientSize, controlTable, m_controls);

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
