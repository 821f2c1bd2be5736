#pragma once

#include "dialogs/ControlSpec.h"

#include <wx/gdicmn.h>

class wxWindow;

// How much larger than designed a window's text comes out, across and down.
struct LayoutScale {
    double x = 1.0;
    double y = 1.0;

    wxPoint apply(wxPoint designed) const;
    wxSize apply(wxSize designed) const; // -1 stays the toolkit's default
};

// Measures the design face as `window` really draws it (its DPI, the
// user's text scaling, the face it falls back to) against the design. A
// text that comes out smaller keeps the designed layout: the scale is never
// below 1, and exactly 1 when the face measures as designed. After a DPI
// change, pass the font that the toolkit has given a control of that face.
LayoutScale measureLayoutScale(const wxWindow* window, const wxFont& font = designFont.font());
