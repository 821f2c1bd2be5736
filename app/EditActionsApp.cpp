#include "app/EditActionsApp.h"

#include "dialogs/EditActionsDlg.h"
#include "platform/CompactLook.h"

// Defined together and in this order: cfgFile is composed from the two
// before it during static initialisation.
const std::string version = "0.1.1";
const std::string year = "2009";
const std::string cfgName = "ZRK_cfgActions.hpp";
const std::string cfgDir1 = "..\\Dta";
const std::string cfgDir2 = "..\\Dta\\Quillion";
const std::string cfgFile = cfgDir2 + "\\" + cfgName;

EditActionsDlgApp::~EditActionsDlgApp() = default;

bool EditActionsDlgApp::OnInit()
{
    platform::useCompactLook();
    EditActionsDlg* dialog = new EditActionsDlg(nullptr, 1, "Action Menu Entries", wxDefaultPosition,
                                                wxDefaultSize, 0x20001C01);
    SetTopWindow(dialog);
    dialog->Show(true);
    return true;
}

int EditActionsDlgApp::OnExit()
{
    return 0;
}
