#include "dialogs/ControlTable.h"

#include "platform/CompactLook.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

const FontSpec designFont{8, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Tahoma"};

const wxFont& FontSpec::font() const
{
    // Creating a font per control showed in the start-up profile; the specs
    // are few and live as long as the program.
    static std::map<const FontSpec*, wxFont> fonts;
    auto it = fonts.find(this);
    if (it == fonts.end())
        it = fonts.emplace(this, wxFont(points, wxFONTFAMILY_SWISS, style, weight, underlined, face)).first;
    return it->second;
}

wxPoint LayoutScale::apply(wxPoint designed) const
{
    return wxPoint(static_cast<int>(std::lround(designed.x * x)), static_cast<int>(std::lround(designed.y * y)));
}

wxSize LayoutScale::apply(wxSize designed) const
{
    return wxSize(designed.x < 0 ? designed.x : static_cast<int>(std::lround(designed.x * x)),
                  designed.y < 0 ? designed.y : static_cast<int>(std::lround(designed.y * y)));
}

LayoutScale measureLayoutScale(const wxWindow* window, const wxFont& font)
{
    // Letters across, like Windows' dialog units, and a line's height down.
    int width = 0, height = 0;
    window->GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height, nullptr,
                          nullptr, &font);
    const wxSize design = platform::designTextExtent();
    LayoutScale scale;
    scale.x = std::max(1.0, static_cast<double>(width) / design.x);
    scale.y = std::max(1.0, static_cast<double>(height) / design.y);
    return scale;
}

wxWindow* createControl(wxWindow* parent, const ControlSpec& spec, const LayoutScale& scale)
{
    const wxString label = wxString::FromAscii(spec.label);
    const wxString name = wxString::FromAscii(spec.name);
    const wxPoint pos = scale.apply(spec.pos);
    const wxSize size = scale.apply(spec.size);
    wxWindow* control = nullptr;
    switch (spec.kind) {
    case Kind::CheckBox:
        control = new wxCheckBox(parent, spec.id, label, pos, size, spec.style, wxDefaultValidator, name);
        break;
    case Kind::StaticText:
        control = new wxStaticText(parent, spec.id, label, pos, size, spec.style, name);
        break;
    case Kind::StaticLine:
        control = new wxStaticLine(parent, spec.id, pos, size, spec.style, name);
        break;
    case Kind::StaticBox:
        control = new wxStaticBox(parent, spec.id, label, pos, size, spec.style, name);
        break;
    case Kind::Button:
        control = new wxButton(parent, spec.id, label, pos, size, spec.style, wxDefaultValidator, name);
        break;
    case Kind::Choice:
        control = new wxChoice(parent, spec.id, pos, size, wxStringTokenize(label, "|", wxTOKEN_DEFAULT),
                               spec.style, wxDefaultValidator, name);
        break;
    }
    control->SetFont(spec.font.font());
    return control;
}

void placeControl(wxWindow* control, const ControlSpec& spec, const LayoutScale& scale)
{
    // A -1 takes the size that the control's font, perhaps new, needs.
    control->InvalidateBestSize();
    control->SetSize(wxRect(scale.apply(spec.pos), scale.apply(spec.size)), wxSIZE_AUTO);
}
