#include "platform/CompactLook.h"

namespace platform {

// Windows draws the controls at the sizes they were designed for.
void useCompactLook(bool) {}

wxSize designTextExtent()
{
    return wxSize(310, 13);
}

} // namespace platform
