#pragma once

#include "dialogs/ControlSpec.h"

#include <vector>
#include <wx/gdicmn.h>

class wxImage;
class wxWindow;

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

// Gives up any room that holdInk gave before a text, with its text at
// `place`; holdInk gives it again as needed.
void dropTextInset(wxWindow* control, wxPoint place);
