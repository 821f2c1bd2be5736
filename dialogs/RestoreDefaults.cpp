#include "dialogs/EditActionsDlg.h"

#include "config/DefaultConfig.h"
#include "config/TextFile.h"
#include "dialogs/MessageBox.h"
#include "platform/Filesystem.h"
#include "platform/Process.h"

#include <wx/msgdlg.h>
#include <wx/translation.h>

void EditActionsDlg::defaultsBtnClick(wxCommandEvent&)
{
    // TRANSLATORS: The caption is the main window's button "Restore Defaults".
    if (showMessage(wxGETTEXT_IN_CONTEXT("restore question", "Would you like to restore the config file to "
                                                             "default?\n\nThis will undo any changes you have saved."),
                    wxGETTEXT_IN_CONTEXT("restore question: caption", "Restore Defaults"), wxOK | wxCANCEL) != wxOK)
        return;

    // Usually both exist already; the second can only be made after the first.
    platform::makeDirectory(m_place.folder1);
    platform::makeDirectory(m_place.folder2);

    // The "Done!" box and the restart promise a complete file; when it cannot
    // be written, say why and keep running with the old file untouched.
    std::string why;
    if (!config::writeTextFile(m_place.file, std::string_view(defaultConfigText, defaultConfigLength), &why)) {
        // TRANSLATORS: The first %s is the file's path, the second the system's reason, in the
        // system's words.
        const wxString text = wxGETTEXT_IN_CONTEXT("restore: file not replaced", "Could not write to %s !\n%s."
                                                   "\n\nThe file was left as it was; nothing has been restored.");
        showMessage(wxString::Format(text, m_place.shownPath, shownText(why)), fatalError(),
                    wxOK | wxICON_ERROR);
        return;
    }

    // TRANSLATORS: %s is the file's name.
    showMessage(wxString::Format(wxGETTEXT_IN_CONTEXT("restore: done", "%s successfully reverted to defaults!\n\n"
                                                                       "The application will now restart."),
                                 m_place.shownName),
                wxGETTEXT_IN_CONTEXT("restore: done: caption", "Done!"), wxOK | wxICON_INFORMATION);
    // Gone from the screen at once, as a destroyed window is, but started
    // before we are destroyed, so that a failure can still be told. Under
    // Wine the start can take seconds.
    Hide();
    const std::string executable = platform::ownExecutable();
    if (!restarter(executable, m_place.restartArgument)) {
        // TRANSLATORS: The program's path follows on a line of its own.
        const wxString text = wxGETTEXT_IN_CONTEXT("restore: no restart", "Quillion could not be started again. "
                                                   "The defaults are restored; please start it yourself:\n\n");
        showMessage(text + displayFileName(executable), fatalError(), wxOK | wxICON_ERROR);
    }
    Destroy();
}
