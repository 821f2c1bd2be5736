#pragma once

#include "platform/CompactLook.h"

#include <algorithm>
#include <array>
#include <vector>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

class wxImage;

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

// Creates the control as a child of `parent` at its place under `scale`
// and gives it its font. A static text whose size the design leaves to its
// text is made `textExtent` large where given: its text, measured.
wxWindow* createControl(wxWindow* parent, const ControlSpec& spec, const LayoutScale& scale,
                        wxSize textExtent = wxDefaultSize);

// A text's ink in `area` of a picture of it, drawn black on white: the
// pixels no lighter than `lightest`, by default those at least half dark,
// where a reader sees the letters. Empty when there are none.
wxRect inkIn(const wxImage& picture, const wxRect& area, int lightest = 127);

// Some faces draw wider than they measure (Wine's small Tahoma), marks over
// capitals rise above the line and some letters reach left of where the
// text starts, and a static text clips what falls outside its box: this
// sizes each auto-sized text's box to hold the text as it measures and its
// ink, growing it up and left where the ink is there, with the text kept
// where it starts. Only texts whose font says they may draw outside their
// extent are drawn to find it. No text moves. Call again after changing a
// label.
void holdInk(const std::vector<wxWindow*>& controls);
void holdInk(wxWindow* control);

// The extents of the auto-sized texts of `table` in their fonts, measured
// on `window` before their controls exist; wxDefaultSize for the other
// controls. Starts drawing those texts, for the holdInk that follows.
std::vector<wxSize> measureTextsAhead(const wxWindow* window, const ControlSpec* table, size_t count);

// Where a static text's text starts in its box: at its top left corner,
// unless holdInk gave the box room above or left of it.
wxPoint textInset(const wxWindow* control);

// Moves an existing control to its place under a new scale.
void placeControl(wxWindow* control, const ControlSpec& spec, const LayoutScale& scale);

// Moves and widens the controls, and widens the window, where a label as
// it reads now needs more room than the design gives it at `scale` (a
// translation, most often): what follows it on its line moves right, the
// frames and the window around it widen. Labels as designed leave the
// design as it is. Sets the client area. Call again after changing labels
// and holding their ink.
void growToFit(wxWindow* window, wxSize designClientSize, const ControlSpec* table, wxWindow* const* controls,
               size_t count, const LayoutScale& scale);

template <size_t N>
void growToFit(wxWindow* window, wxSize designClientSize, const ControlSpec (&table)[N],
               const std::array<wxWindow*, N>& controls)
{
    growToFit(window, designClientSize, table, controls.data(), N,
              measureLayoutScale(window, controls[firstInDesignFont(table)]->GetFont()));
}

// The client size that the window's layout last set.
wxSize laidOutClientSize(const wxWindow* window);

// A window manager's frame becomes known only once a window shows, and
// may then take its room from the client area: this gives the client area
// back the size its layout set when that happens. A few times at most,
// should the window be refused.
void keepClientSize(wxWindow* window);

// Sizes `window`'s client area to its design under the scale that its text
// needs, creates its controls at their places, grows it where its labels
// need more room, and centres it. The frame around the client area is
// whatever the system or window manager draws.
template <size_t N>
void createControls(wxWindow* window, wxSize designClientSize, const ControlSpec (&table)[N],
                    std::array<wxWindow*, N>& controls)
{
    const std::vector<wxSize> extents = measureTextsAhead(window, table, N);
    const LayoutScale scale = measureLayoutScale(window);
    platform::useLookScale(std::min(scale.x, scale.y));
    window->Move(8, 8);
    for (size_t i = 0; i < N; ++i)
        controls[i] = createControl(window, table[i], scale, extents[i]);
    holdInk(std::vector<wxWindow*>(controls.begin(), controls.end()));
    growToFit(window, designClientSize, table, controls.data(), N, scale);
    platform::keepCaptionsWhole(window);
    window->Center(wxBOTH);
    keepClientSize(window);
}

// After a DPI change, when the toolkit has given every control its font for
// the new DPI: the window and its controls grown or shrunk to match.
template <size_t N>
void layOutAgain(wxWindow* window, wxSize designClientSize, const ControlSpec (&table)[N],
                 const std::array<wxWindow*, N>& controls)
{
    const LayoutScale scale = measureLayoutScale(window, controls[firstInDesignFont(table)]->GetFont());
    platform::useLookScale(std::min(scale.x, scale.y));
    for (size_t i = 0; i < N; ++i)
        placeControl(controls[i], table[i], scale);
    holdInk(std::vector<wxWindow*>(controls.begin(), controls.end()));
    growToFit(window, designClientSize, table, controls.data(), N, scale);
}
