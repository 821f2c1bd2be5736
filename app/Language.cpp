#include "app/Language.h"

#include "platform/Catalogues.h"

#include <wx/log.h>
#include <wx/translation.h>

void useLanguage(const wxString& language)
{
    auto* translations = new wxTranslations;
    translations->SetLoader(platform::catalogueLoader());
    // Empty: the best match among the catalogues there are for the
    // languages the system prefers, or none.
    translations->SetLanguage(language);
    wxTranslations::Set(translations);
    // A catalogue that cannot be read is logged, which would show a box of
    // its own; English is the answer to it.
    wxLogNull quiet;
    translations->AddCatalog("quillion", wxLANGUAGE_ENGLISH_US);
}
