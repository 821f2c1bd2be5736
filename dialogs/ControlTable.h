#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>

class wxWindow;

// Our dialogs place every control at a fixed pixel position, so each dialog
// describes its controls as a table of these rows and builds them in order.
enum class Kind { CheckBox, StaticText, StaticLine, StaticBox, Button, Choice };

struct FontSpec {
    int points;
    wxFontStyle style;
    wxFontWeight weight;
    bool underlined;
    const char* face;

    wxFont make() const;
};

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

// Creates the control as a child of `parent` and gives it its font.
wxWindow* createControl(wxWindow* parent, const ControlSpec& spec);
