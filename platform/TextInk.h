#pragma once

#include <wx/string.h>

class wxWindow;

namespace platform {

// Whether `text`, in `window`'s font as the window draws it, may put ink
// outside the box it measures: past its right end, above or below its
// line. Told without drawing where the toolkit can; true where it cannot.
bool inkMayLeaveExtent(const wxWindow* window, const wxString& text);

} // namespace platform
