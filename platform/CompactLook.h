#pragma once

namespace platform {

// The dialogs are laid out in fixed pixels for Windows' compact controls and
// the Tahoma face. Where the toolkit draws larger controls or lacks those
// faces, this makes it draw them the same way. Call before any window exists.
void useCompactLook();

} // namespace platform
