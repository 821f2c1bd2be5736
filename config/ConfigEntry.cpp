#include "config/ConfigEntry.h"

#include "config/TextFile.h"
#include "platform/Filesystem.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// Where the entry for a key sits in the raw bytes of a file.
struct Entry {
    size_t keyEnd = 0;  // one past the key's last character
    size_t lineEnd = 0; // the line feed that ends the entry's line, or the file's end
};

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte of a word must be its lowest");

// Word arithmetic over eight bytes at a time: a call to memchr per word of
// a line costs more than the short words themselves, and a byte loop is
// slower still. These give the high bit of every byte that is a line feed,
// or a space, a tab or a line feed (exact, with no false hits).
const uint64_t ones = 0x0101010101010101ull, low7 = 0x7F7F7F7F7F7F7F7Full;

uint64_t zeroBytes(uint64_t x)
{
    return ~(((x & low7) + low7) | x | low7);
}

uint64_t lineFeedBytes(uint64_t word)
{
    return zeroBytes(word ^ (ones * '\n'));
}

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

uint64_t separatorBytes(uint64_t word)
{
    return lineFeedBytes(word) | zeroBytes(word ^ (ones * ' ')) | zeroBytes(word ^ (ones * '\t'));
}

const char* findByte(const char* from, const char* to, char c)
{
    return static_cast<const char*>(std::memchr(from, c, static_cast<size_t>(to - from)));
}

// The value of the entry `e` in `raw`: what follows the line's second space
// up to a tab or the line end, spaces left out. After a tab-ended key, the
// next space starts it.
std::string entryValue(std::string_view raw, const Entry& e)
{
    const char* after = raw.data() + e.keyEnd;
    const char* lf = raw.data() + e.lineEnd;
    const char* valueStart = lf;
    if (after < lf && *after == ' ') {
        valueStart = after + 1;
    } else if (after < lf && *after == '\t') {
        const char* next = findByte(after, lf, ' ');
        valueStart = next ? next + 1 : lf;
    }
    const char* valueEnd = findByte(valueStart, lf, '\t');
    if (!valueEnd) {
        valueEnd = lf;
        // A CR at the very end of the file has no line feed to pair with.
        if (e.lineEnd < raw.size() && valueEnd > valueStart && valueEnd[-1] == '\r')
            --valueEnd;
    }
    std::string value;
    for (const char* p = valueStart; p < valueEnd; ++p)
        if (*p != ' ')
            value += *p;
    return value;
}

// The line grammar, in one place: a line is an entry when it has a second
// word, its key. A line ends at a line feed or, for a last line without
// one, at the end of the file. The key starts right behind the line's first
// space (the first word is never looked at) and ends at the next space, tab
// or line end; a CR right before a line feed belongs to the line end, any
// other CR (one at the end of the file too) is an ordinary character. So a
// key never holds a space, a tab or a line feed and is never empty: a
// wanted key that does matches no line. Calls `visit` with each entry's
// key, the key's end and the offset of the line feed (the file's size for
// a last line without one), in file order; `visit` returns false to stop.
template <class Visit>
void forEachKeyedLine(std::string_view raw, Visit visit)
{
    const char* begin = raw.data();
    const size_t size = raw.size();
    // Where the current line stands: before its first space, in its key,
    // or behind the key waiting for the line end.
    enum { firstWord, inKey, behindKey } state = firstWord;
    size_t keyStart = 0, keyEnd = 0;
    auto endLine = [&](size_t at) {
        state = firstWord;
        return keyEnd <= keyStart || visit(std::string_view(begin + keyStart, keyEnd - keyStart), keyEnd, at);
    };
    // Only spaces, tabs and line feeds move the scanner on; called for each
    // of them in order, false when `visit` wants to stop.
    auto separator = [&](size_t at) {
        const char c = begin[at];
        if (state == firstWord) {
            if (c == ' ') {
                keyStart = at + 1;
                state = inKey;
            }
            return true;
        }
        if (state == inKey) {
            keyEnd = at;
            if (c == '\n' && keyEnd > keyStart && begin[keyEnd - 1] == '\r')
                --keyEnd; // the CR of a CR LF line end
            state = behindKey;
        }
        return c != '\n' || endLine(at);
    };

    // Eight bytes at a time; behind the key only the line feed matters.
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, begin + at, 8);
        const uint64_t lineFeeds = lineFeedBytes(word);
        const uint64_t all = separatorBytes(word);
        uint64_t seen = 0;
        for (;;) {
            uint64_t hits = (state == behindKey ? lineFeeds : all) & ~seen;
            if (!hits)
                break;
            uint64_t lowest = hits & (~hits + 1);
            seen |= lowest | (lowest - 1);
            if (!separator(at + (static_cast<size_t>(__builtin_ctzll(lowest)) >> 3)))
                return;
        }
    }
    for (; at < size; ++at)
        if (isSeparator(begin[at]) && !separator(at))
            return;

    // The end of the file ends the last line as a line feed would.
    if (state == inKey) {
        keyEnd = size;
        state = behindKey;
    }
    if (state == behindKey)
        endLine(size);
}

// The distinct usable keys of a batch, each with a slot for its entry. The
// keys sit in a small open-addressing table: with std::unordered_map, its
// hashing and division cost more than all the rest of the scan.
class KeySlots {
public:
    template <class KeyOf>
    KeySlots(size_t count, KeyOf keyOf) : slotOf_(count, none)
    {
        size_t size = 16;
        while (size < count * 4)
            size *= 2;
        table_.assign(size, none);
        keys_.reserve(count);
        slots_.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const std::string& key = keyOf(i);
            size_t& cell = cellFor(key);
            if (cell == none) {
                cell = keys_.size();
                keys_.push_back(key);
                slots_.emplace_back();
            }
            slotOf_[i] = cell;
        }
    }

    // Finds the first entry of every key in `raw`, forgetting earlier finds;
    // a later entry of a key never replaces the first.
    void locate(std::string_view raw)
    {
        for (Slot& s : slots_)
            s.found = false;
        size_t left = slots_.size();
        if (left == 0)
            return;
        forEachKeyedLine(raw, [&](std::string_view key, size_t keyEnd, size_t lineEnd) {
            size_t cell = cellFor(key);
            if (cell != none && !slots_[cell].found) {
                slots_[cell] = {true, {keyEnd, lineEnd}};
                --left;
            }
            return left > 0;
        });
    }

    // The entry of the i-th key of the batch, or null.
    Entry* entry(size_t i)
    {
        size_t slot = slotOf_[i];
        return slot != none && slots_[slot].found ? &slots_[slot].entry : nullptr;
    }

    // Moves the entries behind `from` by `delta` bytes after a splice.
    void shift(size_t from, std::ptrdiff_t delta)
    {
        for (Slot& s : slots_) {
            if (s.found && s.entry.keyEnd > from) {
                s.entry.keyEnd += delta;
                s.entry.lineEnd += delta;
            }
        }
    }

private:
    static constexpr size_t none = static_cast<size_t>(-1);
    struct Slot {
        bool found = false;
        Entry entry;
    };

    // Our keys share a long prefix and often a suffix: mix the length with
    // the first, middle and last eight bytes.
    static uint64_t hash(std::string_view key)
    {
        const uint64_t mul = 0x9E3779B97F4A7C15ull;
        uint64_t h = key.size() * mul;
        if (key.size() >= 8) {
            for (size_t at : {size_t(0), key.size() / 2 - 4, key.size() - 8}) {
                uint64_t word;
                std::memcpy(&word, key.data() + at, 8);
                h = (h ^ word) * mul;
            }
        } else {
            for (char c : key)
                h = (h ^ static_cast<unsigned char>(c)) * mul;
        }
        return h ^ (h >> 32);
    }

    // The table cell that holds `key`'s slot number, or the empty cell
    // where it belongs.
    size_t& cellFor(std::string_view key)
    {
        size_t mask = table_.size() - 1;
        for (size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            size_t& cell = table_[i];
            if (cell == none || keys_[cell] == key)
                return cell;
        }
    }

    std::vector<size_t> table_;
    std::vector<std::string_view> keys_;
    std::vector<Slot> slots_;
    std::vector<size_t> slotOf_;
};

bool readConfig(const std::string& path, platform::FileBytes& bytes)
{
    return platform::readRegularFile(platform::nativePath(path), bytes);
}

} // namespace

std::string getValue(std::string path, std::string key)
{
    return getValues(std::move(path), {std::move(key)}).front();
}

bool setValue(std::string path, std::string key, std::string value)
{
    return setValues(std::move(path), {{std::move(key), std::move(value)}}).front();
}

std::vector<std::string> getValues(std::string path, const std::vector<std::string>& keys)
{
    std::vector<std::string> values(keys.size(), "null");
    platform::FileBytes bytes;
    if (!readConfig(path, bytes))
        return values;
    KeySlots slots(keys.size(), [&](size_t i) -> const std::string& { return keys[i]; });
    slots.locate(bytes.view());
    for (size_t i = 0; i < keys.size(); ++i)
        if (const Entry* e = slots.entry(i))
            values[i] = entryValue(bytes.view(), *e);
    return values;
}

std::vector<bool> setValues(std::string path, const std::vector<std::pair<std::string, std::string>>& edits,
                            std::string* why)
{
    std::vector<bool> applied(edits.size(), false);
    if (why)
        why->clear();
    platform::FileBytes bytes;
    if (!readConfig(path, bytes))
        return applied;

    // Every rewrite turns all line ends into CR LF, which changes no entry;
    // doing that first lets each edit below be a splice of one line.
    std::string text;
    text.reserve(bytes.size + bytes.size / 16 + 64);
    config::appendRawAsDisk(text, bytes.view());
    KeySlots slots(edits.size(), [&](size_t i) -> const std::string& { return edits[i].first; });
    slots.locate(text);

    bool changed = false;
    std::string line;
    for (size_t i = 0; i < edits.size(); ++i) {
        Entry* e = slots.entry(i);
        if (!e)
            continue;
        // The old tail runs through the line's CR LF; the new one is
        // " value" and a CR LF of its own. A last line without a line end
        // still ends with the file.
        const std::string& value = edits[i].second;
        const size_t lineEndLength = e->lineEnd < text.size() ? 1 : 0;
        line.assign(1, ' ');
        config::appendTextAsDisk(line, value);
        if (lineEndLength)
            line += "\r\n";
        size_t from = e->keyEnd;
        size_t oldLength = e->lineEnd + lineEndLength - from;
        text.replace(from, oldLength, line);
        applied[i] = changed = true;
        if (value.find('\n') != std::string::npos) {
            // The value brought lines of its own, which may hold entries
            // that come before the ones we knew.
            slots.locate(text);
        } else {
            e->lineEnd = from + line.size() - lineEndLength;
            slots.shift(from, static_cast<std::ptrdiff_t>(line.size()) - static_cast<std::ptrdiff_t>(oldLength));
        }
    }
    if (!changed)
        return applied;

    std::string reason;
    if (!platform::replaceFile(platform::nativePath(path), text, &reason)) {
        std::fill(applied.begin(), applied.end(), false);
        if (why)
            *why = reason;
    }
    return applied;
}
