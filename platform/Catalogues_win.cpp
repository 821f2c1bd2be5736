#include "platform/Catalogues.h"

#include <cwchar>
#include <string>
#include <wx/strconv.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <windows.h>

namespace platform {
namespace {

// The catalogues that the build embeds, resources "quillion_LANG" of type
// MOFILE. Our toolkit is built without its table of character sets and
// would read a catalogue's UTF-8 as Latin-1; with no character set named
// in the catalogue, it reads the strings in the program's default
// conversion, which is UTF-8 while the catalogue loads.
class Utf8ResourceLoader : public wxResourceTranslationsLoader {
public:
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        const void* data = nullptr;
        size_t size = 0;
        if (!wxLoadUserResource(&data, &size, domain + "_" + lang, GetResourceType().t_str(), GetModule()))
            return nullptr;
        std::string bytes(static_cast<const char*>(data), size);
        const std::string named = "Content-Type: text/plain; charset=UTF-8\n";
        const size_t at = bytes.find(named);
        if (at != std::string::npos)
            bytes.replace(at, named.size(), std::string(named.size() - 1, ' ') + "\n");
        wxMBConv* const conversion = wxConvCurrent;
        wxConvCurrent = &wxConvUTF8;
        wxMsgCatalog* catalogue =
            wxMsgCatalog::CreateFromData(wxCharBuffer::CreateNonOwned(bytes.data(), bytes.size()), domain);
        wxConvCurrent = conversion;
        return catalogue;
    }
};

} // namespace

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
    return new Utf8ResourceLoader;
}

} // namespace platform
