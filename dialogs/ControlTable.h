#pragma once

#include "dialogs/ControlCreation.h"
#include "dialogs/ControlPlacement.h"
#include "dialogs/ControlSpec.h"
#include "dialogs/InkMeasure.h"
#include "dialogs/LayoutScale.h"
#include "platform/CompactLook.h"

#include <algorithm>
#include <array>
#include <vector>
#include <wx/window.h>

// A window built from its table of controls: each step has a home of its
// own (the table, the layout's scale, creating the controls, their texts'
// ink, placing them); this is their order.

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
