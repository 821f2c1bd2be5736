#include "platform/ControlFont.h"

#include <wx/window.h>

namespace platform {

void presetFont(wxWindow* control, const wxFont& font)
{
    // wxGTK measures a new control in the toolkit's default font, asking a
    // throw-away GTK widget what that is, and measures it again on SetFont:
    // a font of its own from the start spares both.
    control->wxWindowBase::SetFont(font);
}

} // namespace platform
