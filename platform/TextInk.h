#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

namespace platform {

// A text as `window` measures it in its font: its extent, and whether its
// ink may fall outside that box (past its right end, above or below its
// line). Told without drawing where the toolkit can; elsewhere the ink may
// always leave it.
struct TextMeasure {
    wxSize extent;
    bool inkMayLeave;
};
TextMeasure measureText(const wxWindow* window, const wxString& text);

} // namespace platform
