#pragma once

#include "dialogs/ControlSpec.h"
#include "dialogs/LayoutScale.h"

#include <array>
#include <wx/window.h>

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
