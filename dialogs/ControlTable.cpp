#include "dialogs/ControlTable.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

wxFont FontSpec::make() const
{
    return wxFont(points, wxFONTFAMILY_SWISS, style, weight, underlined, face);
}

wxWindow* createControl(wxWindow* parent, const ControlSpec& spec)
{
    const wxString label = wxString::FromAscii(spec.label);
    const wxString name = wxString::FromAscii(spec.name);
    wxWindow* control = nullptr;
    switch (spec.kind) {
    case Kind::CheckBox:
        control = new wxCheckBox(parent, spec.id, label, spec.pos, spec.size, spec.style,
                                 wxDefaultValidator, name);
        break;
    case Kind::StaticText:
        control = new wxStaticText(parent, spec.id, label, spec.pos, spec.size, spec.style, name);
        break;
    case Kind::StaticLine:
        control = new wxStaticLine(parent, spec.id, spec.pos, spec.size, spec.style, name);
        break;
    case Kind::StaticBox:
        control = new wxStaticBox(parent, spec.id, label, spec.pos, spec.size, spec.style, name);
        break;
    case Kind::Button:
        control = new wxButton(parent, spec.id, label, spec.pos, spec.size, spec.style,
                               wxDefaultValidator, name);
        break;
    case Kind::Choice:
        control = new wxChoice(parent, spec.id, spec.pos, spec.size,
                               wxStringTokenize(label, "|", wxTOKEN_DEFAULT), spec.style,
                               wxDefaultValidator, name);
        break;
    }
    control->SetFont(spec.font.make());
    return control;
}
