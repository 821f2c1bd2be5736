#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <wx/string.h>

// Folders as the game search and the game's own file lookup see them, and
// paths as the system spells them.
namespace platform {

// What tells two paths to one folder apart from two folders: the device
// and the file index (inode). Links and letter case cannot fool it.
using FolderId = std::pair<std::uint64_t, std::uint64_t>;

struct FolderEntry {
    std::string name;    // as the system spells it (see filePath)
    bool folder = false; // a folder, or a link to one
    bool file = false;   // a regular file, or a link to one
};

// A folder's entries, read in one pass, with the folder's identity.
struct FolderListing {
    FolderId id;
    std::vector<FolderEntry> entries;
};

// Lists `path` (a folder, or a link to one); false when it cannot be
// opened. Entries of other kinds (devices, FIFOs, broken links) are listed
// as neither folder nor file.
bool listFolder(const wxString& path, FolderListing& listing);

// Walks folders and the folders below them, reading each folder once: one
// known by its identity already is read again only where it is reached
// with more levels left below it (so a link back up, a loop, costs one
// look). Unreadable folders are passed over.
class FolderWalk {
public:
    // Told of each folder read, by its path as the system spells it; says
    // whether to look below it.
    using Visit = std::function<bool(const std::string& path, const FolderListing& listing)>;

    // Reads `root` and, `depth` levels down, the folders below it.
    void walk(const wxString& root, int depth, const Visit& visit);

private:
    std::map<FolderId, int> m_depthLeft; // of each folder read, the levels left below it then
};

// `path` as the file functions of Filesystem.h take it: on Linux the very
// bytes of the names, also where they are not UTF-8; on Windows the ANSI
// code page, or the folders' short names where it cannot spell them.
std::string filePath(const wxString& path);

// A name or path as the system spells it (a listed name, a path in a Steam
// library file), kept so that filePath gives the same bytes back. On
// Windows names are spelt in UTF-8.
wxString fromFileSystem(const std::string& spelt);

// `path` as a person reads it: on Linux a name's bytes that are not UTF-8
// shown as the Latin-1 letters they most likely are.
wxString readablePath(const wxString& path);

} // namespace platform
