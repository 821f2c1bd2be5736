#include "config/TextFile.h"

#include "platform/Filesystem.h"

#include <cstring>

namespace config {

void appendRawAsDisk(std::string& out, std::string_view raw)
{
    size_t pos = 0;
    while (pos < raw.size()) {
        const void* hit = std::memchr(raw.data() + pos, '\n', raw.size() - pos);
        size_t lf = hit ? static_cast<size_t>(static_cast<const char*>(hit) - raw.data()) : raw.size();
        out.append(raw.data() + pos, lf - pos);
        if (lf == raw.size())
            break;
        if (lf == pos || raw[lf - 1] != '\r')
            out += '\r';
        out += '\n';
        pos = lf + 1;
    }
}

void appendTextAsDisk(std::string& out, std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lf = text.find('\n', pos);
        if (lf == std::string_view::npos) {
            out.append(text.data() + pos, text.size() - pos);
            break;
        }
        out.append(text.data() + pos, lf - pos);
        out += "\r\n";
        pos = lf + 1;
    }
}

bool writeTextFile(const std::string& path, std::string_view text, std::string* why)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16 + 16);
    appendTextAsDisk(bytes, text);
    return platform::replaceFile(platform::nativePath(path), bytes, why);
}

} // namespace config
