#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

namespace platform {

// Whether `text`, in `window`'s font as the window draws it, may put ink
// outside the box it measures: past its right end, above or below its
// line. Told without drawing where the toolkit can; true where it cannot.
bool inkMayLeaveExtent(const wxWindow* window, const wxString& text);

// The box that an auto-sized static text needs to show `ink` (where its
// pixels fall, from where its text starts; empty for none) and its
// measured `extent`, with its text starting at `place` on its window: a
// text clips what falls outside its box, and ink above or left of the
// text's start needs room there without moving the text. Sets what the
// control needs to draw its text that far into the box; the caller gives
// it the box.
wxRect textBox(wxWindow* text, wxPoint place, wxSize extent, const wxRect& ink);

} // namespace platform
