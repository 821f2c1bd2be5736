#include "platform/TextInk.h"

namespace platform {

bool inkMayLeaveExtent(const wxWindow*, const wxString&)
{
    // GDI under Wine draws some faces' letters (the small bitmaps of its
    // Tahoma, a stand-in for a missing face) wider than it measures them,
    // a pixel here and there along a line, and its metrics do not say so:
    // only drawing tells.
    return true;
}

} // namespace platform
