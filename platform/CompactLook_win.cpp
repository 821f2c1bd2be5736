#include "platform/CompactLook.h"

namespace platform {

// Windows draws the controls at the sizes they were designed for.
void useCompactLook() {}

} // namespace platform
