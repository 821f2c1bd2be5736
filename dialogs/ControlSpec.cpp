#include "dialogs/ControlSpec.h"

#include <map>
#include <wx/translation.h>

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

wxString controlLabel(const ControlSpec& spec)
{
    const wxString english = wxString::FromAscii(spec.label.text);
    return spec.label.context ? wxGetTranslation(english, wxString(), spec.label.context) : english;
}
