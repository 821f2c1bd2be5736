#pragma once

#include <vector>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

class wxWindow;

namespace platform {

// A text as `window` measures it in `font`: its extent, and whether its
// ink may fall outside that box (past its right end, before its start,
// above or below its line). Told without drawing where the toolkit can;
// elsewhere the ink may always leave it. Texts measured together are on
// windows of one top-level window.
struct TextMeasure {
    wxSize extent;
    bool inkMayLeave;
};
struct TextToMeasure {
    const wxWindow* window;
    wxString text;
    wxFont font;
};
std::vector<TextMeasure> measureTexts(const std::vector<TextToMeasure>& texts);

// Texts drawn in black on white as their windows draw them, each in a
// picture of its own: its text starts at (pad, pad), with that much room
// on every side of its measured extent.
struct TextToDraw {
    const wxWindow* window;
    wxString text;
    wxSize extent;
    int pad;
};
std::vector<wxImage> drawTexts(const std::vector<TextToDraw>& texts);

// Texts that a window about to be built will show, in their fonts: where
// the toolkit can, they are drawn in a thread of their own while the
// window's controls are made, and the next drawTexts takes what it asks
// for from them. `window` is on the screen they will show on.
struct TextAhead {
    wxFont font;
    wxString text;
};
void drawTextsAhead(const wxWindow* window, const std::vector<TextAhead>& texts);

// The box that an auto-sized static text needs, with its text starting at
// `place` on its window: a text clips what falls outside its box. `size`
// holds its measured `extent` and any ink past its end or below its line;
// `before` is the room its ink needs left of and above where its text
// starts, given without moving the text. Sets what the control needs to
// draw its text that far into the box; the caller gives it the box.
wxRect textBox(wxWindow* text, wxPoint place, wxSize extent, wxSize size, wxSize before);

} // namespace platform
