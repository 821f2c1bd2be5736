#include "platform/Catalogues.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

namespace platform {

wxTranslationsLoader* catalogueLoader()
{
    // The prefixes are the loader's, for the whole program: add them once.
    static const bool added = [] {
        const wxString dir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(dir + "/locale");
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(dir + "/../share/locale");
        return true;
    }();
    (void)added;
    return new wxFileTranslationsLoader;
}

} // namespace platform
