#pragma once

#include "dialogs/ControlTable.h"

#include <array>
#include <vector>
#include <wx/choice.h>
#include <wx/string.h>

// A language made up for the tests, as translations read: small letters
// with marks over them, and 40 % longer. Capitals keep theirs off: a mark
// over a capital rises a pixel over the line (Tahoma at 8 pt), as a mark
// under a letter sinks under it, and the rows have no pixel to spare down;
// room across is what this language tries.
inline wxString pseudoTranslation(const wxString& english)
{
    static const wxString plain = "acdeinorstuyz";
    static const wxString accented = L"åčďéíñöřšťüýž";
    wxString out;
    for (wxUniChar c : english) {
        const int at = plain.Find(c);
        out += at == wxNOT_FOUND ? c : accented[at];
    }
    static const wxString filler = L"·ŵ";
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
