#include "platform/ControlFont.h"

namespace platform {

void presetFont(wxWindow*, const wxFont&)
{
    // wxMSW hands a new control only the default font; SetFont once it is
    // created gives it its own.
}

} // namespace platform
