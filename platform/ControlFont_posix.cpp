#include "platform/ControlFont.h"

#include <wx/stattext.h>
#include <wx/window.h>

namespace platform {

void presetFont(wxWindow* control, const wxFont& font)
{
    // wxGTK measures a new control in the toolkit's default font, asking a
    // throw-away GTK widget what that is, and measures it again on SetFont:
    // a font of its own from the start spares both. A static text sets its
    // label's underline only when SetFont changes the underline, so it is
    // given its font without one first.
    if (font.GetUnderlined() && dynamic_cast<wxStaticText*>(control)) {
        wxFont plain(font);
        plain.SetUnderlined(false);
        control->wxWindowBase::SetFont(plain);
        return;
    }
    control->wxWindowBase::SetFont(font);
}

} // namespace platform
