#include "dialogs/ControlCreation.h"

#include "platform/ControlFont.h"

#include <utility>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

namespace {

// A control made in two steps, so that it can have its font before it is
// created.
template <class Control, class... Arguments>
Control* made(const wxFont& font, Arguments&&... arguments)
{
    auto* control = new Control;
    platform::presetFont(control, font);
    control->Create(std::forward<Arguments>(arguments)...);
    control->SetFont(font);
    return control;
}

} // namespace

wxWindow* createControl(wxWindow* parent, const ControlSpec& spec, const LayoutScale& scale, wxSize textExtent)
{
    const wxString label = controlLabel(spec);
    const wxString name = wxString::FromAscii(spec.name);
    const wxPoint pos = scale.apply(spec.pos);
    const wxSize size = scale.apply(spec.size);
    const wxFont& font = spec.font.font();
    switch (spec.kind) {
    case Kind::CheckBox:
        return made<wxCheckBox>(font, parent, spec.id, label, pos, size, spec.style, wxDefaultValidator, name);
    case Kind::StaticText: {
        if (textExtent == wxDefaultSize)
            return made<wxStaticText>(font, parent, spec.id, label, pos, size, spec.style, name);
        // Made at its measured size, and kept from sizing itself meanwhile:
        // a text measures itself as it takes its label and again as it takes
        // its font or size, which costs more than the rest of making it (a
        // DC each time on Wine, the wrapping label's layouts on GTK). Its
        // size stays its text's to choose from then on.
        const wxSize given(size.x < 0 ? textExtent.x : size.x, size.y < 0 ? textExtent.y : size.y);
        wxWindow* text =
            made<wxStaticText>(font, parent, spec.id, label, pos, given, spec.style | wxST_NO_AUTORESIZE, name);
        text->SetWindowStyleFlag(spec.style);
        text->SetMinSize(size);
        return text;
    }
    case Kind::StaticLine:
        return made<wxStaticLine>(font, parent, spec.id, pos, size, spec.style, name);
    case Kind::StaticBox:
        return made<wxStaticBox>(font, parent, spec.id, label, pos, size, spec.style, name);
    case Kind::Button:
        return made<wxButton>(font, parent, spec.id, label, pos, size, spec.style, wxDefaultValidator, name);
    case Kind::Choice:
        return made<wxChoice>(font, parent, spec.id, pos, size, wxStringTokenize(label, "|", wxTOKEN_DEFAULT),
                              spec.style, wxDefaultValidator, name);
    }
    return nullptr;
}
