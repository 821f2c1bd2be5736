#pragma once

#include <cstdint>
#include <functional>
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
    wxString name;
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
// as neither folder nor file. `wanted`, when given, is asked first with the
// folder's identity; a folder it declines is left unread, and false given.
bool listFolder(const wxString& path, FolderListing& listing,
                const std::function<bool(const FolderId&)>& wanted = nullptr);

// `path` as the file functions of Filesystem.h take it: on Linux the very
// bytes of the names, also where they are not UTF-8; on Windows the ANSI
// code page, or the folders' short names where it cannot spell them.
std::string filePath(const wxString& path);

// A name or path as the system gave it in bytes (a folder listed in a
// Steam library file, say), kept so that filePath gives the same bytes back.
wxString fromFileSystem(const std::string& bytes);

// `path` as a person reads it: on Linux a name's bytes that are not UTF-8
// shown as the Latin-1 letters they most likely are.
wxString readablePath(const wxString& path);

} // namespace platform
