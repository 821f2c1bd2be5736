#pragma once

#include <string>

// File-system services whose implementation differs between Windows and POSIX.
namespace platform {

// The program spells its paths with backslashes; POSIX wants slashes.
inline std::string nativePath(std::string path)
{
#ifndef _WIN32
    for (char& c : path)
        if (c == '\\')
            c = '/';
#endif
    return path;
}

// Creates one directory; an existing one is not an error for the callers,
// so the result only says whether this call created it.
bool makeDirectory(const std::string& path);

// Replaces the whole content of the file at `path` with `bytes`, atomically:
// readers see either the old or the new file, never a partial one. The new
// file is written beside the old one, flushed to disk and renamed over it.
// A symbolic link is followed, so its target is updated and the link kept.
// A file that may not be written (no write permission, or no write bit at
// all, which we honour the way Windows honours its read-only attribute) is
// left alone. On failure the old bytes are untouched, no temporary file is
// left, and `why` (when given) receives the operating system's reason.
bool replaceFile(const std::string& path, const std::string& bytes, std::string* why = nullptr);

} // namespace platform
