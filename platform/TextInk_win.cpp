#include "platform/TextInk.h"

#include <wx/window.h>

namespace platform {

TextMeasure measureText(const wxWindow* window, const wxString& text)
{
    // GDI under Wine draws some faces' letters (the small bitmaps of its
    // Tahoma, a stand-in for a missing face) wider than it measures them,
    // a pixel here and there along a line, and its metrics do not say so:
    // only drawing tells.
    return {window->GetTextExtent(text), true};
}

} // namespace platform
