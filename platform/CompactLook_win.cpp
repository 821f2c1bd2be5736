#include "platform/CompactLook.h"

#include <wx/statbox.h>
#include <wx/window.h>

#include <windows.h>

namespace platform {

// Windows draws the controls at the sizes they were designed for.
void useCompactLook(bool) {}
void useLookScale(double) {}

void keepCaptionsWhole(wxWindow* window)
{
    // A box paints its top edge, a caption high, over whatever lies there,
    // unless it keeps clear of the siblings above it: the boxes within it,
    // which are made before it.
    for (wxWindow* child : window->GetChildren()) {
        if (dynamic_cast<wxStaticBox*>(child)) {
            auto box = static_cast<HWND>(child->GetHWND());
            SetWindowLongW(box, GWL_STYLE, GetWindowLongW(box, GWL_STYLE) | WS_CLIPSIBLINGS);
        }
    }
}

wxSize designTextExtent()
{
    return wxSize(310, 13);
}

double controlScale(const wxWindow* window)
{
    return window->GetDPIScaleFactor();
}

} // namespace platform
