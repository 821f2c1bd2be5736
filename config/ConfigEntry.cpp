#include "config/ConfigEntry.h"

#include "config/TextFile.h"
#include "platform/Filesystem.h"

#include <cstring>
#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// Where the entry for a key sits in the raw bytes of a file.
struct Entry {
    size_t keyEnd = 0;  // one past the key's last character
    size_t lineEnd = 0; // the line feed that ends the entry's line
    std::string value;
};

const char* findByte(const char* from, const char* to, char c)
{
    return static_cast<const char*>(std::memchr(from, c, static_cast<size_t>(to - from)));
}

// A line is an entry for `key` when its second word is the key: the key
// starts right behind the line's first space and ends at a space, a tab or
// the line end; the line must end with a line feed. The value is what
// follows the line's second space up to a tab or the line end, spaces left
// out. Rather than walking every byte through a state machine, a
// Boyer-Moore-Horspool search finds the key's occurrences and only those
// are checked: this keeps lookups close to the speed of reading the file.
//
// The bytes are raw: a CR directly before an LF belongs to the line end,
// any other CR is an ordinary character.
bool findEntry(std::string_view raw, const std::string& key, Entry& out)
{
    if (key.empty())
        return false;
    const char* begin = raw.data();
    const char* end = begin + raw.size();
    const std::boyer_moore_horspool_searcher<std::string::const_iterator> search(key.begin(), key.end());
    // The current line's start and first space, remembered so that many
    // candidates on one long line cost one pass over it, not one each.
    const char* lineStart = begin;
    const char* scannedTo = begin;
    const char* firstSpace = nullptr;
    const char* from = begin;
    for (;;) {
        const char* hit = std::search(from, end, search);
        if (hit == end)
            return false;
        from = hit + 1;
        if (hit == begin || hit[-1] != ' ')
            continue;
        const char* space = hit - 1;
        for (const char* p = space; p > scannedTo; --p) {
            if (p[-1] == '\n') {
                lineStart = p;
                firstSpace = nullptr;
                break;
            }
        }
        scannedTo = space;
        if (!firstSpace)
            firstSpace = findByte(lineStart, end, ' ');
        if (space != firstSpace)
            continue; // not the line's first space: not the second word

        const char* after = hit + key.size();
        if (after == end)
            return false; // the last line has no line feed, so it never ends
        char c = *after;
        bool crlf = c == '\r' && after + 1 < end && after[1] == '\n';
        if (c != ' ' && c != '\t' && c != '\n' && !crlf)
            continue; // the key is only a prefix of this word
        if (c == '\n' && key.back() == '\r')
            continue; // that CR is part of the line end, not of the key

        const char* lf = findByte(after, end, '\n');
        if (!lf)
            return false;

        const char* valueStart = lf;
        if (c == ' ') {
            valueStart = after + 1;
        } else if (c == '\t') {
            // The tab skips the rest of the key's word; the next space starts the value.
            const char* next = findByte(after, lf, ' ');
            valueStart = next ? next + 1 : lf;
        }
        const char* valueEnd = findByte(valueStart, lf, '\t');
        if (!valueEnd) {
            valueEnd = lf;
            if (valueEnd > valueStart && valueEnd[-1] == '\r')
                --valueEnd;
        }
        out.value.clear();
        for (const char* p = valueStart; p < valueEnd; ++p)
            if (*p != ' ')
                out.value += *p;
        out.keyEnd = static_cast<size_t>(after - begin);
        out.lineEnd = static_cast<size_t>(lf - begin);
        return true;
    }
}

} // namespace

std::string getValue(std::string path, std::string key)
{
    config::FileBytes bytes;
    Entry entry;
    if (!config::readFile(platform::nativePath(path), bytes) || !findEntry(bytes.view(), key, entry))
        return "null";
    return entry.value;
}

bool setValue(std::string path, std::string key, std::string value)
{
    const std::string native = platform::nativePath(path);
    config::FileBytes bytes;
    Entry entry;
    if (!config::readFile(native, bytes) || !findEntry(bytes.view(), key, entry))
        return false;

    // Head up to the key, one space, the new value, then the rest from the
    // line feed on; the old value and its comment are dropped.
    std::string_view raw = bytes.view();
    std::string text;
    text.reserve(raw.size() + raw.size() / 16 + value.size() + 16);
    config::appendRawAsDisk(text, raw.substr(0, entry.keyEnd));
    text += ' ';
    config::appendTextAsDisk(text, value);
    config::appendRawAsDisk(text, raw.substr(entry.lineEnd));
    return platform::replaceFile(native, text);
}
