#include "config/TextFile.h"

#include "platform/Filesystem.h"

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace config {

bool readFile(const std::string& nativePath, FileBytes& out)
{
    std::FILE* f = std::fopen(nativePath.c_str(), "rb");
    if (!f)
        return false;

    // The size is only a hint: the file may grow or shrink while we read.
    // (A folder has no size; reading it fails below.)
    size_t capacity = 4096;
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(nativePath, ec);
    if (!ec && size > 0)
        capacity = static_cast<size_t>(size) + 1;

    out.data.reset(new char[capacity]);
    out.size = 0;
    for (;;) {
        out.size += std::fread(out.data.get() + out.size, 1, capacity - out.size, f);
        if (out.size < capacity)
            break;
        std::unique_ptr<char[]> bigger(new char[capacity * 2]);
        std::memcpy(bigger.get(), out.data.get(), out.size);
        out.data = std::move(bigger);
        capacity *= 2;
    }
    // Reading a folder "opens" on POSIX and then fails here.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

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
