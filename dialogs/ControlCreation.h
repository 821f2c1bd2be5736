#pragma once

#include "dialogs/ControlSpec.h"
#include "dialogs/LayoutScale.h"

#include <wx/gdicmn.h>

class wxWindow;

// Creates the control as a child of `parent` at its place under `scale`
// and gives it its font. A static text whose size the design leaves to its
// text is made `textExtent` large where given: its text, measured.
wxWindow* createControl(wxWindow* parent, const ControlSpec& spec, const LayoutScale& scale,
                        wxSize textExtent = wxDefaultSize);
