#include "platform/Catalogues.h"

#include <wx/translation.h>
#include <wx/uilocale.h>

namespace platform {

std::vector<wxString> preferredLanguages()
{
    const wxVector<wxString> languages = wxUILocale::GetPreferredUILanguages();
    return std::vector<wxString>(languages.begin(), languages.end());
}

void useSystemMessagesLanguage()
{
}

void addCatalogueFolder(const wxString&)
{
}

wxTranslationsLoader* catalogueLoader()
{
    // Resources "quillion_LANG" of type MOFILE, which the build embeds.
    return new wxResourceTranslationsLoader;
}

} // namespace platform
