#include "platform/Catalogues.h"

#include <cwchar>
#include <wx/translation.h>

#include <windows.h>

namespace platform {

std::vector<wxString> preferredLanguages()
{
    // Asked of Windows itself: wxWidgets 3.2 asks only from Windows 10 on.
    ULONG count = 0, size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    std::vector<wxString> wanted;
    for (const wchar_t* name = names.data(); *name; name += std::wcslen(name) + 1)
        wanted.emplace_back(name);
    return wanted;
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
