#include "app/EditActionsApp.h"

#include "app/Language.h"
#include "dialogs/EditActionsDlg.h"
#include "platform/CompactLook.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/translation.h>

EditActionsDlgApp::~EditActionsDlgApp() = default;

bool EditActionsDlgApp::OnInit()
{
    useLanguage();
    // A start outside the game may have to search the disk: that begins
    // now, while the toolkit gets the look of the windows ready.
    m_start = std::make_unique<game::Start>(wxGetCwd(), argc > 1);
    platform::useCompactLook();
    // The toolkit's parser: --help, and a clear word on a wrong command line.
    if (!wxApp::OnInit())
        return false;
    std::optional<FilePlace> place = m_start->fileToWorkOn(m_folder);
    if (!place)
        return false;
    EditActionsDlg* dialog = new EditActionsDlg(std::move(*place), nullptr, 1, "Action Menu Entries",
                                                wxDefaultPosition, wxDefaultSize, 0x20001C01);
    SetTopWindow(dialog);
    dialog->Show(true);
    // Nothing on the screen waits for the game to be remembered.
    m_remembering = std::async(std::launch::async, [this] { m_start->remember(); });
    return true;
}

int EditActionsDlgApp::OnExit()
{
    if (m_remembering.valid())
        m_remembering.wait();
    return 0;
}

void EditActionsDlgApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    // TRANSLATORS: The description of --help in the command line's usage.
    parser.AddSwitch("h", "help", wxGETTEXT_IN_CONTEXT("command line: help", "show this help and end"),
                     wxCMD_LINE_OPTION_HELP);
    // TRANSLATORS: The description of the command line's one argument, a folder.
    parser.AddParam(wxGETTEXT_IN_CONTEXT("command line: folder", "the game's folder, or any folder inside it"),
                    wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

bool EditActionsDlgApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (parser.GetParamCount() > 0)
        m_folder = parser.GetParam(0);
    return true;
}
