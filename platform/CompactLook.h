#pragma once

#include <wx/gdicmn.h>

class wxWindow;

namespace platform {

// The dialogs are laid out in fixed pixels for Windows' compact controls and
// the Tahoma face. Where the toolkit draws larger controls or lacks those
// faces, this makes it draw them the same way. Call before any window exists.
// Without `designFace`, Wine's Tahoma is left out, as on a machine without
// it (for the tests of that case).
void useCompactLook(bool designFace = true);

// Grows what the compact look draws in fixed pixels (check boxes, their
// tick, focus rings) with the layout's `scale`, the smaller of its across
// and down. Nothing happens when the scale is the one in use.
void useLookScale(double scale);

// The letters A-Z a-z across and a line down, in pixels, in Tahoma 8 pt at
// 96 DPI as this toolkit measures them: what the layout's pixels were made
// for. GTK and Windows measure the same face one line pixel apart.
wxSize designTextExtent();

// How much larger than at 96 DPI the system draws check boxes and frames
// in `window`, in the toolkit's units: on Windows the DPI's scale, whatever
// the face; GTK keeps their size in its units (GDK_SCALE scales all alike).
double controlScale(const wxWindow* window);

// Makes the captions of `window`'s group boxes show whole where a box lies
// within another: Windows lets the outer box paint its top edge over the
// inner box's caption. Call once the controls exist.
void keepCaptionsWhole(wxWindow* window);

} // namespace platform
