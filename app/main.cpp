#include "app/EditActionsApp.h"

wxIMPLEMENT_APP(EditActionsDlgApp);
