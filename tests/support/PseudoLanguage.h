#pragma once

#include "dialogs/ControlTable.h"

#include <array>
#include <vector>
#include <wx/choice.h>
#include <wx/string.h>

// A language made up for the tests, as translations read: 40 % longer, in
// letters of other alphabets. Letters with strokes through them, not marks
// over or under them: in Tahoma as GTK lays it out a mark over a letter
// rises a pixel or two over the line at larger sizes, and one under it
// sinks under, and neither has a pixel to spare in the rows; room across
// is what this language tries. Only letters that Wine's Tahoma has: a
// missing one is drawn from another face, wider than measured.
inline wxString pseudoTranslation(const wxString& english)
{
    static const wxString plain = "DLOdlo";
    static const wxString accented = L"ĐŁØđłø";
    // A text's first letter stays as it is: a bar through it may reach
    // left of where the text starts, where a frame's caption has no room
    // (at 200 % under a Wayland compositor's font options Ł's does).
    wxString out;
    for (wxUniChar c : english) {
        const int at = out.empty() ? wxNOT_FOUND : plain.Find(c);
        out += at == wxNOT_FOUND ? c : accented[at];
    }
    static const wxString filler = L"·ø";
    for (size_t i = 0; out.length() * 5 < english.length() * 7; ++i)
        out += filler[i % filler.length()];
    return out;
}

// Gives every label of a window's controls through `translate` (given the
// control's index and its label) and lays the window out again for them, as a window made in that language would be.
template <size_t N, typename Translate>
void relabel(wxWindow* window, wxSize designClientSize, const ControlSpec (&table)[N],
             const std::array<wxWindow*, N>& controls, Translate translate)
{
    for (size_t i = 0; i < N; ++i) {
        const wxString label = controls[i]->GetLabel();
        if (!label.empty() && !dynamic_cast<wxChoice*>(controls[i]))
            controls[i]->SetLabel(translate(i, label));
    }
    holdInk(std::vector<wxWindow*>(controls.begin(), controls.end()));
    growToFit(window, designClientSize, table, controls);
}

template <size_t N>
void speakPseudo(wxWindow* window, wxSize designClientSize, const ControlSpec (&table)[N],
                 const std::array<wxWindow*, N>& controls)
{
    relabel(window, designClientSize, table, controls,
            [](size_t, const wxString& label) { return pseudoTranslation(label); });
}
