#include "app/EditActionsApp.h"

#include "app/Language.h"
#include "dialogs/EditActionsDlg.h"
#include "platform/CompactLook.h"

EditActionsDlgApp::~EditActionsDlgApp() = default;

bool EditActionsDlgApp::OnInit()
{
    platform::useCompactLook();
    useLanguage();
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
