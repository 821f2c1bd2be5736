#include "app/Language.h"

#include "platform/Catalogues.h"

#include <vector>
#include <wx/log.h>
#include <wx/translation.h>

void useLanguage(const wxString& language)
{
    auto* translations = new wxTranslations;
    translations->SetLoader(platform::catalogueLoader());
    wxTranslations::Set(translations);
    // A catalogue that cannot be read is logged, which would show a box of
    // its own; English is the answer to it.
    wxLogNull quiet;
    if (language.empty())
        platform::useSystemMessagesLanguage();
    const std::vector<wxString> wanted =
        language.empty() ? platform::preferredLanguages() : std::vector<wxString>{language};
    for (wxString name : wanted) {
        name.Replace("-", "_");
        // English before any other: the texts as they are written.
        if (name.BeforeFirst('_').IsSameAs("en", false))
            return;
        // The loader tries "de_AT" and then "de".
        translations->SetLanguage(name);
        translations->AddCatalog("quillion", wxLANGUAGE_ENGLISH_US);
        if (translations->IsLoaded("quillion")) {
            // The toolkit's own texts (the command line's usage, the words
            // of its dialogs) in the same language, where its catalogue is
            // there to be had; without it they stay in English.
            translations->AddStdCatalog();
            return;
        }
    }
}
