#include "platform/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/strconv.h>

namespace platform {

namespace {

// Linux names are bytes. UTF-8 as wx reads it would drop a name that is
// not UTF-8; this keeps each such byte, in Unicode's private use area.
wxMBConvUTF8& nameBytes()
{
    static wxMBConvUTF8 conversion(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conversion;
}

} // namespace

bool listFolder(const wxString& path, FolderListing& listing, const std::function<bool(const FolderId&)>& wanted)
{
    const int fd = ::open(filePath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    DIR* dir = ::fstat(fd, &st) == 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        ::close(fd);
        return false;
    }
    listing.id = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    if (wanted && !wanted(listing.id)) {
        ::closedir(dir);
        return false;
    }
    listing.entries.clear();
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        FolderEntry entry;
        entry.name = fromFileSystem(name);
        // The listing tells most kinds for free; a link must be followed.
        unsigned char type = e->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat target {};
            type = ::fstatat(fd, e->d_name, &target, 0) != 0 ? DT_UNKNOWN
                   : S_ISDIR(target.st_mode)                 ? DT_DIR
                   : S_ISREG(target.st_mode)                 ? DT_REG
                                                             : DT_UNKNOWN;
        }
        entry.folder = type == DT_DIR;
        entry.file = type == DT_REG;
        listing.entries.push_back(entry);
    }
    ::closedir(dir);
    return true;
}

std::string filePath(const wxString& path)
{
    const wxCharBuffer bytes = path.mb_str(nameBytes());
    return std::string(bytes.data(), bytes.length());
}

wxString fromFileSystem(const std::string& bytes)
{
    return wxString(bytes.data(), nameBytes(), bytes.size());
}

wxString readablePath(const wxString& path)
{
    // Where nameBytes keeps a byte that is not UTF-8: U+100000 plus the byte.
    wxString readable;
    readable.reserve(path.length());
    for (wxUniChar c : path) {
        const auto code = c.GetValue();
        readable += code >= 0x100080 && code <= 0x1000FF ? wxUniChar(code - 0x100000) : c;
    }
    return readable;
}

} // namespace platform
