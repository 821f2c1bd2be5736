#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>

class wxWindow;

// Our dialogs describe their controls as a table of these rows and build
// them in order. The pixels are a design for Tahoma 8 pt at 96 DPI; where a
// user's text comes out larger, every position and size grows with it.
enum class Kind { CheckBox, StaticText, StaticLine, StaticBox, Button, Choice };

struct FontSpec {
    int points;
    wxFontStyle style;
    wxFontWeight weight;
    bool underlined;
    const char* face;

    // One font object per spec, shared by every control that uses it.
    const wxFont& font() const;
};

// The face the layout was designed for, Tahoma 8 pt.
extern const FontSpec designFont;

struct ControlSpec {
    Kind kind;
    int id;
    const char* name;
    const char* label; // a choice's items, separated by '|'
    wxPoint pos;
    wxSize size;       // -1 keeps the toolkit's default
    const FontSpec& font;
    long style;
};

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
// below 1, and exactly 1 when the face measures as designed.
LayoutScale measureLayoutScale(const wxWindow* window);

// Creates the control as a child of `parent` at its place under `scale`
// and gives it its font.
wxWindow* createControl(wxWindow* parent, const ControlSpec& spec, const LayoutScale& scale);

// Moves an existing control to its place under a new scale.
void placeControl(wxWindow* control, const ControlSpec& spec, const LayoutScale& scale);
