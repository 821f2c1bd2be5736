#pragma once

#include <string>
#include <string_view>

// The configuration file is a Windows text file. We read and write it in
// binary on every platform and translate line ends ourselves: the C
// runtime's text mode would stop reading at a Ctrl-Z byte, and POSIX has no
// text mode at all.
namespace config {

// Appends raw file bytes with their line ends as text mode writes them:
// a CR LF pair stays, a bare LF becomes CR LF, a lone CR stays.
void appendRawAsDisk(std::string& out, std::string_view raw);

// Appends in-memory text as text mode writes it: every LF becomes CR LF.
void appendTextAsDisk(std::string& out, std::string_view text);

// Writes in-memory text through the safe replace. `path` is as getValue
// takes it.
bool writeTextFile(const std::string& path, std::string_view text, std::string* why = nullptr);

} // namespace config
