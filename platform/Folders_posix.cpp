#include "platform/Folders.h"

#include "platform/Closing_posix.h"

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

// Reads the open folder `fd`; false when it cannot be read. `inodes`,
// when given, gets each entry's inode number as the listing gives it, 0
// for a link. The system's own listing calls, not readdir: fdopendir costs
// a stat and two fcntl calls more per folder, most of a search's time.
bool readFolder(int fd, FolderListing& listing, std::vector<ino_t>* inodes = nullptr)
{
    listing.entries.clear();
    alignas(dirent64) char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::getdents64(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0)
            return false;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
            at += e->d_reclen;
            if (e->d_name[0] == '.' && (e->d_name[1] == '\0' || (e->d_name[1] == '.' && e->d_name[2] == '\0')))
                continue;
            // The listing tells most kinds for free; a link must be followed.
            unsigned char type = e->d_type;
            if (inodes)
                inodes->push_back(type == DT_DIR ? e->d_ino : 0);
            if (type == DT_LNK || type == DT_UNKNOWN) {
                struct stat target {};
                type = ::fstatat(fd, e->d_name, &target, 0) != 0 ? DT_UNKNOWN
                       : S_ISDIR(target.st_mode)                 ? DT_DIR
                       : S_ISREG(target.st_mode)                 ? DT_REG
                                                                 : DT_UNKNOWN;
            }
            listing.entries.push_back({e->d_name, type == DT_DIR, type == DT_REG});
        }
    }
}

int openFolder(int at, const char* path)
{
    return ::openat(at, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool identify(int fd, FolderId& id)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    id = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return true;
}

// Reads the folder `name` in the open folder `at` (or at the path `name`),
// unless it was read before with as many levels left below it, and walks
// on below it. A plain folder's entry in the folder above names its inode
// (`entryId`): one read before is then not even opened again. Its own
// identity, read once it is open, is what counts: the entry of a mount
// point names the folder beneath the mounted one.
void walkFolder(int at, const std::string& name, const std::string& path, int depth,
                std::map<FolderId, int>& depthLeft, const FolderWalk::Visit& visit, const FolderId* entryId)
{
    if (entryId)
        if (auto known = depthLeft.find(*entryId); known != depthLeft.end() && known->second >= depth)
            return;
    const Fd fd(openFolder(at, name.c_str()));
    FolderListing listing;
    if (fd.fd < 0 || !identify(fd.fd, listing.id))
        return;
    auto [seen, fresh] = depthLeft.emplace(listing.id, depth);
    if (!fresh && seen->second >= depth)
        return;
    seen->second = depth;
    std::vector<ino_t> inodes;
    if (!readFolder(fd.fd, listing, &inodes))
        return;
    // Each folder below is opened from this one, not by its whole path
    // again: the system then looks up one name, not every folder above.
    if (visit(path, listing) && depth > 0)
        for (size_t i = 0; i < listing.entries.size(); ++i) {
            if (!listing.entries[i].folder)
                continue;
            const FolderEntry& e = listing.entries[i];
            const FolderId fromEntry{listing.id.first, static_cast<std::uint64_t>(inodes[i])};
            walkFolder(fd.fd, e.name, path + "/" + e.name, depth - 1, depthLeft, visit,
                       inodes[i] ? &fromEntry : nullptr);
        }
}

} // namespace

bool listFolder(const wxString& path, FolderListing& listing)
{
    const Fd fd(openFolder(AT_FDCWD, filePath(path).c_str()));
    return fd.fd >= 0 && identify(fd.fd, listing.id) && readFolder(fd.fd, listing);
}

void FolderWalk::walk(const wxString& root, int depth, const Visit& visit)
{
    const std::string path = filePath(root);
    walkFolder(AT_FDCWD, path, path, depth, m_depthLeft, visit, nullptr);
}

std::string filePath(const wxString& path)
{
    const wxCharBuffer bytes = path.mb_str(nameBytes());
    return std::string(bytes.data(), bytes.length());
}

wxString fromFileSystem(const std::string& spelt)
{
    return wxString(spelt.data(), nameBytes(), spelt.size());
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
