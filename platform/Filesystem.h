#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// File-system services whose implementation differs between Windows and POSIX.
namespace platform {

// The program spells its relative paths with backslashes; POSIX wants
// slashes. A full path is the system's own spelling already, where a
// backslash is a letter of a name.
inline std::string nativePath(std::string path)
{
#ifndef _WIN32
    if (!path.empty() && path[0] == '/')
        return path;
    for (char& c : path)
        if (c == '\\')
            c = '/';
#endif
    return path;
}

// Creates one directory; an existing one is not an error for the callers,
// so the result only says whether this call created it.
bool makeDirectory(const std::string& path);

// The raw bytes of a whole file. Left uninitialised before reading, since
// zero-filling a large buffer costs as much as reading it.
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    std::string_view view() const { return {data.get(), size}; }
};

// Reads the whole file at `path`. Only a regular file is read: a folder, a
// FIFO or a device (or a link to one) fails at once, without waiting on it
// or reading from it. A file of more than `largest` bytes fails too.
bool readRegularFile(const std::string& path, FileBytes& out, size_t largest = SIZE_MAX);

// Replaces the whole content of the file at `path` with `bytes`, atomically:
// readers see either the old or the new file, never a partial one. The new
// file is written beside the old one without a name, flushed to disk, and
// named only right before it is renamed over the old one, so that a program
// killed on the way leaves nothing behind (a name left by a kill in that
// last instant is removed by the next replace in the folder). The old file's
// mode and owner are kept. A symbolic link is followed, so its target is
// updated and the link kept. A file that may not be written (no write
// permission, or no write bit at all, which we honour the way Windows
// honours its read-only attribute) is left alone. When the folder refuses
// new files but the file itself may be written, the bytes are written over
// the old ones in place instead. On failure the old bytes are untouched, no
// temporary file is left, and `why` (when given) receives the operating
// system's reason. A link whose target does not exist yet gets its target
// made; a link that leads nowhere a file can be made is left as it is.
// `sharing` says who else may write the file (POSIX modes; Windows keeps
// its own rights).
enum class Sharing {
    asBefore,   // as the old file, or as the user's umask lets a new one be
    ownerWrites // as before, but never writable by group or others
};
bool replaceFile(const std::string& path, const std::string& bytes, std::string* why = nullptr,
                 Sharing sharing = Sharing::asBefore);

} // namespace platform
