#include "dialogs/EditActionsDlg.h"

#include "config/DefaultConfig.h"
#include "config/ProgramStrings.h"
#include "config/TextFile.h"
#include "dialogs/MessageBox.h"
#include "platform/Filesystem.h"
#include "platform/Process.h"

#include <wx/msgdlg.h>

void EditActionsDlg::defaultsBtnClick(wxCommandEvent&)
{
    if (showMessage("Would you like to restore the config file to default?\n\nThis will undo any changes you have saved.",
                    "Restore Defaults", wxOK | wxCANCEL) != wxOK)
        return;

    // Usually both exist already; the second can only be made after the first.
    platform::makeDirectory(platform::nativePath(cfgDir1));
    platform::makeDirectory(platform::nativePath(cfgDir2));

    // The "Done!" box and the restart promise a complete file; when it cannot
    // be written, say why and keep running with the old file untouched.
    std::string why;
    if (!config::writeTextFile(cfgFile, std::string_view(defaultConfigText, defaultConfigLength), &why)) {
        showMessage("Could not write to " + cfgFile + " !\n" + why +
                        ".\n\nThe file was left as it was; nothing has been restored.",
                    "Fatal Error", wxOK | wxICON_ERROR);
        return;
    }

    showMessage(cfgName + " successfully reverted to defaults!\n\nThe application will now restart.", "Done!",
                wxOK | wxICON_INFORMATION);
    // Gone from the screen at once, as a destroyed window is, but started
    // before we are destroyed, so that a failure can still be told. Under
    // Wine the start can take seconds.
    Hide();
    const std::string executable = platform::ownExecutable();
    if (!restarter(executable))
        showShownText(wxString("Quillion could not be started again. The defaults are restored; please "
                               "start it yourself:\n\n") +
                          displayFileName(executable),
                      "Fatal Error", wxOK | wxICON_ERROR);
    Destroy();
}
