#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The configuration file is a Windows text file. We read and write it in
// binary on every platform and translate line ends ourselves: the C
// runtime's text mode would stop reading at a Ctrl-Z byte, and POSIX has no
// text mode at all.
namespace config {

// The raw bytes of a whole file. Left uninitialised before reading, since
// zero-filling a large buffer costs as much as reading it.
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    std::string_view view() const { return {data.get(), size}; }
};

// False when the file cannot be opened or read (a folder included).
bool readFile(const std::string& nativePath, FileBytes& out);

// Appends raw file bytes with their line ends as text mode writes them:
// a CR LF pair stays, a bare LF becomes CR LF, a lone CR stays.
void appendRawAsDisk(std::string& out, std::string_view raw);

// Appends in-memory text as text mode writes it: every LF becomes CR LF.
void appendTextAsDisk(std::string& out, std::string_view text);

// Writes in-memory text through the safe replace. `path` uses backslashes.
bool writeTextFile(const std::string& path, std::string_view text, std::string* why = nullptr);

} // namespace config
