/*
 * Finds the program's translation catalogues on disk and works out from the environment which
 * languages the user wants. One list of folders, built on first use, is shared by
 * addCatalogueFolder, which adds at its front, and the loader, which walks it in order on each
 * request. A catalogue is read into memory and checked before wxWidgets parses it; one that fails
 * gives way to the same catalogue in the next folder.
 */
#include "platform/Catalogues.h"

#include <clocale>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace platform {
namespace {

std::vector<wxString>& folders()
{
    // The build tree keeps the catalogues in locale/ beside the program, an
    // installed program in share/locale of its prefix; then the system's.
    static std::vector<wxString> list = [] {
        const wxString dir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
        return std::vector<wxString>{dir + "/locale", dir + "/../share/locale", "/usr/share/locale"};
    }();
    return list;
}

// wxWidgets reads a catalogue's tables as they say and would read past the
// end of a damaged file: take only a file whose every string lies inside it
// and ends in a NUL.
bool wholeCatalogue(const std::string& bytes)
{
    auto word = [&](size_t at, bool swapped) -> uint64_t {
        uint32_t w;
        std::memcpy(&w, bytes.data() + at, 4);
        return swapped ? __builtin_bswap32(w) : w;
    };
    if (bytes.size() < 28)
        return false;
    const uint32_t magic = static_cast<uint32_t>(word(0, false));
    if (magic != 0x950412de && magic != 0xde120495)
        return false;
    // The magic number reads backwards when the file was written in the other byte order; every
    // later word then needs its bytes swapped.
    const bool swapped = magic == 0xde120495;
    const uint64_t count = word(8, swapped);
    for (size_t table : {12, 16}) {
        const uint64_t start = word(table, swapped);
        // The sums are made in 64 bits, so that large values in a damaged file cannot wrap round
        // and pass. The loop below relies on this check to read its 8-byte entries, length then
        // offset, inside the file.
        if (start + 8 * count > bytes.size())
            return false;
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t length = word(start + 8 * i, swapped);
            const uint64_t offset = word(start + 8 * i + 4, swapped);
            // The NUL needs room too: in a file of 100 bytes, offset 90 with length 9 puts it at
            // 99, the last byte, while length 10 is refused before byte 100 is read.
            if (offset + length >= bytes.size() || bytes[offset + length] != '\0')
                return false;
        }
    }
    return true;
}

class CheckedFileLoader : public wxTranslationsLoader {
public:
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        for (const wxString& folder : folders()) {
            const wxString path = folder + "/" + lang + "/LC_MESSAGES/" + domain + ".mo";
            std::ifstream in(path.fn_str(), std::ios::binary);
            if (!in)
                continue;
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (!wholeCatalogue(bytes))
                continue;
            return wxMsgCatalog::CreateFromData(wxCharBuffer::CreateNonOwned(bytes.data(), bytes.size()), domain);
        }
        return nullptr;
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        wxArrayString languages;
        for (const wxString& folder : folders()) {
            wxDir dir;
            if (!wxDir::Exists(folder) || !dir.Open(folder))
                continue;
            wxString lang;
            for (bool more = dir.GetFirst(&lang, "", wxDIR_DIRS); more; more = dir.GetNext(&lang))
                if (wxFileName::FileExists(folder + "/" + lang + "/LC_MESSAGES/" + domain + ".mo"))
                    languages.push_back(lang);
        }
        return languages;
    }
};

} // namespace

std::vector<wxString> preferredLanguages()
{
    wxString locale = "C";
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        wxString value;
        // A variable that is set but empty counts as unset, and the next one is asked.
        if (wxGetEnv(name, &value) && !value.empty()) {
            locale = value;
            break;
        }
    }
    std::vector<wxString> wanted;
    if (locale == "C" || locale == "POSIX")
        return wanted;
    wxString list;
    // These go ahead of the locale's own language: LANGUAGE=de::en with LANG=de_AT.UTF-8 gives de,
    // en, de_AT.
    if (wxGetEnv("LANGUAGE", &list))
        for (const wxString& name : wxSplit(list, ':', '\0'))
            if (!name.empty())
                wanted.push_back(name);
    // "de_DE.UTF-8@euro" is German; "C.UTF-8" is no language.
    const wxString language = locale.BeforeFirst('.').BeforeFirst('@');
    if (language != "C" && language != "POSIX")
        wanted.push_back(language);
    return wanted;
}

void useSystemMessagesLanguage()
{
    std::setlocale(LC_MESSAGES, "");
}

void addCatalogueFolder(const wxString& folder)
{
    // The folder added last is searched first. Inserting can move the list's elements, so this
    // must not run while the loader loops over them.
    folders().insert(folders().begin(), folder);
}

wxTranslationsLoader* catalogueLoader()
{
    return new CheckedFileLoader;
}

} // namespace platform
