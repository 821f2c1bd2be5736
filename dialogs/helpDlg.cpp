#include "dialogs/helpDlg.h"

#include "config/ProgramStrings.h"
#include "platform/Accessibility.h"
#include "resources/QuillionIcon.h"

#include <vector>
#include <wx/icon.h>
#include <wx/translation.h>

const char* const* const Self_helpDlg_XPM = quillionIconXpm;

const wxSize helpDlg::designClientSize(614, 502);

namespace {
const size_t authorRow = 52;
const size_t versionRow = 53;
const int closeBtnId = 1346;

// The help text as a screen reader reads it, one heading or sentence an
// entry, each given by the ids of the controls that show its parts: the
// title block, the left column top to bottom, then the right column.
const std::vector<std::vector<int>> readingOrder = {
    // title block
    {1004}, {1005}, {1006},
    // left column: the main window's options, then its buttons
    {1192}, {1313}, {1314, 1315}, {1316}, {1317}, {1318}, {1319}, {1320, 1321}, {1322},
    {1323, 1324, 1325, 1326}, {1327, 1328},
    {1033}, {1035}, {1036}, {1038}, {1039}, {1043}, {1044}, {1045, 1046},
    // right column: launching the game, uninstalling, the advanced question
    {1048}, {1050, 1053, 1052, 1051}, {1054, 1055},
    {1329}, {1330, 1331, 1348}, {1333}, {1334, 1347, 1349},
    {1337}, {1338}, {1339, 1340}, {1341, 1342, 1343}, {1344, 1345},
};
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
    growToFit(this, designClientSize, controlTable, m_controls);

    // Escape closes the window as its one button does.
    SetEscapeId(closeBtnId);
    platform::dropGuessedLabels(this);
    serveScreenReaders();
}

wxWindow* helpDlg::controlWithId(int id) const
{
    for (size_t i = 0; i < controlCount; ++i)
        if (controlTable[i].id == id)
            return m_controls[i];
    return nullptr;
}

void helpDlg::serveScreenReaders()
{
    // The window is there to be read: its text, made of what the controls
    // show (translated as they are), in the order it reads in.
    wxString text;
    std::vector<wxWindow*> pieces;
    for (const std::vector<int>& sentence : readingOrder) {
        if (!text.empty())
            text += '\n';
        for (size_t i = 0; i < sentence.size(); ++i) {
            wxWindow* piece = controlWithId(sentence[i]);
            text += (i ? " " : "") + piece->GetLabel();
            pieces.push_back(piece);
        }
    }
    platform::presentAsDialog(this, text, pieces);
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
