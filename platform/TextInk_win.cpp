#include "platform/TextInk.h"

#include <algorithm>
#include <wx/window.h>

namespace platform {

bool inkMayLeaveExtent(const wxWindow*, const wxString&)
{
    // GDI under Wine draws some faces' letters (the small bitmaps of its
    // Tahoma, a stand-in for a missing face) wider than it measures them,
    // a pixel here and there along a line, and its metrics do not say so:
    // only drawing tells.
    return true;
}

wxRect textBox(wxWindow* text, wxPoint place, wxSize extent, const wxRect& ink)
{
    wxSize size = extent;
    int left = 0;
    if (!ink.IsEmpty()) {
        size.IncTo(wxSize(ink.GetRight() + 1, ink.GetBottom() + 1));
        left = std::max(0, -ink.x);
    }
    // A static text draws from its box's left edge, with no padding to ask
    // for; centred, it draws in the middle of its box. So a text with ink
    // left of its start is centred in a box with as much room either side
    // of its extent, which holds the ink past its end too.
    const long style = text->GetWindowStyleFlag();
    if (!left) {
        if (style & wxALIGN_CENTRE_HORIZONTAL)
            text->SetWindowStyleFlag(style & ~wxALIGN_CENTRE_HORIZONTAL);
        return wxRect(place, size);
    }
    if (!(style & wxALIGN_CENTRE_HORIZONTAL))
        text->SetWindowStyleFlag(style | wxALIGN_CENTRE_HORIZONTAL);
    const int side = std::max(left, size.x - extent.x);
    return wxRect(place.x - side, place.y, extent.x + 2 * side, size.y);
}

} // namespace platform
