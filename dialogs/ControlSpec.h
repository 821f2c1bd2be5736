#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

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

// A control's text as the table gives it, in English. A text that is
// translated carries the context that tells translators which control
// shows it; one without (numbers, paths, names) is shown as it is.
struct ControlText {
    const char* text;
    const char* context = nullptr;

    constexpr ControlText(const char* text) : text(text) {}
    constexpr ControlText(const char* context, const char* text) : text(text), context(context) {}
    constexpr operator const char*() const { return text; }
};

// Marks a table's text for translation; po/update-template extracts it with
// its context.
#define TRANSLATABLE(context, text) ControlText(context, text)

struct ControlSpec {
    Kind kind;
    int id;
    const char* name;
    ControlText label; // a choice's items, separated by '|'
    wxPoint pos;
    wxSize size;       // -1 keeps the toolkit's default
    const FontSpec& font;
    long style;
    // For a static text that goes on with the sentence of another on its
    // line, that text's id, else 0: it follows that text's end rather than
    // keeping its own place.
    int follows = 0;
};

// Index of the first control of `table` in the design face, whose font
// stands for that face after the toolkit has rescaled the window's fonts.
template <size_t N>
size_t firstInDesignFont(const ControlSpec (&table)[N])
{
    size_t i = 0;
    while (i + 1 < N && &table[i].font != &designFont)
        ++i;
    return i;
}

// The control's label in the user's language: the one place where a
// table's text is translated.
wxString controlLabel(const ControlSpec& spec);
