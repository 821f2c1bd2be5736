#include "platform/CompactLook.h"

#include <wx/window.h>

namespace platform {

// Windows draws the controls at the sizes they were designed for.
void useCompactLook(bool) {}
void useLookScale(double) {}

wxSize designTextExtent()
{
    return wxSize(310, 13);
}

double controlScale(const wxWindow* window)
{
    return window->GetDPIScaleFactor();
}

} // namespace platform
