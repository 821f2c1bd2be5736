#include "config/ConfigEntry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The line scanner spelled out character by character, as the add-on's
// file format defines it, over text whose CR LF pairs are already LF; the
// end of the text ends the last line as a line feed would. The program
// scans the raw bytes eight at a time, with CR LF left in, stops at the
// separators only, and takes the value and the rewrite from offsets
// afterwards, so agreeing with this model on random files is a real check.
struct ModelResult {
    bool found = false;
    size_t line = 0;     // index of the found line
    size_t keyEnd = 0;   // offset of the key's end within that line
    std::string value;
};

ModelResult scanModel(const std::string& text, const std::string& wanted)
{
    ModelResult r;
    int words = 0;
    bool key = false, value = false;
    std::string keyText, valueText;
    size_t line = 0, col = 0, keyEnd = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        const char c = at < text.size() ? text[at] : '\n';
        bool lineEnd = c == '\n' && !r.found;
        if (c == ' ' && !value && words < 3) {
            ++words;
            if (words == 1)
                key = true;
            else if (words == 2)
                value = true;
            else
                key = value = false;
        }
        if (c == '\t')
            key = value = false;
        if (c != '\n' && c != ' ' && !r.found) {
            if (value)
                valueText += c;
            else if (key) {
                keyText += c;
                keyEnd = col + 1;
            }
        }
        if (lineEnd) {
            if (keyText == wanted) {
                r.found = true;
                r.line = line;
                r.keyEnd = keyEnd;
                r.value = valueText;
            } else {
                words = 0;
                key = value = false;
                keyText.clear();
                valueText.clear();
                ++line;
                col = 0;
                continue;
            }
        }
        ++col;
    }
    return r;
}

std::string fromDisk(const std::string& bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    return text;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

TEST(ScannerProperty, AgreesWithTheModelOnRandomFiles)
{
    // Few distinct bytes, so that keys, separators and line ends collide often.
    const char alphabet[] = {'K', 'K', 'a', ' ', ' ', ' ', '\t', '\n', '\n', '\r', '\x1a', '\0', '#'};
    const std::string keys[] = {"K", "KK", "aK", "K\r", "Ka"};
    std::mt19937 rng(20091215);
    TempDir dir;
    std::string path = dir.file("cfg.hpp");

    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        size_t length = rng() % 60;
        for (size_t i = 0; i < length; ++i)
            bytes += alphabet[rng() % sizeof alphabet];
        const std::string& key = keys[rng() % std::size(keys)];
        std::string text = fromDisk(bytes);
        ModelResult model = scanModel(text, key);

        dir.write("cfg.hpp", bytes);
        SCOPED_TRACE(::testing::PrintToString(bytes) + " key " + ::testing::PrintToString(key));
        ASSERT_EQ(getValue(path, key), model.found ? model.value : "null");

        std::string value = rng() % 2 ? "1" : "10";
        ASSERT_EQ(setValue(path, key, value), model.found);
        std::string after = readBytes(path);
        if (!model.found) {
            ASSERT_EQ(after, bytes);
            continue;
        }
        ASSERT_EQ(getValue(path, key), value);
        // Every line end is now CR LF, and only the found line changed.
        for (size_t i = 0; i < after.size(); ++i) {
            bool bareLineFeed = after[i] == '\n' && (i == 0 || after[i - 1] != '\r');
            ASSERT_FALSE(bareLineFeed) << "at " << i;
        }
        std::vector<std::string> oldLines = lines(text), newLines = lines(fromDisk(after));
        ASSERT_EQ(oldLines.size(), newLines.size());
        for (size_t i = 0; i < oldLines.size(); ++i) {
            std::string expected = i == model.line ? oldLines[i].substr(0, model.keyEnd) + " " + value : oldLines[i];
            ASSERT_EQ(newLines[i], expected);
        }
    }
}

// A batch must be exactly the same edits made one at a time: same bytes,
// same result per edit. Values with line feeds bring lines of their own
// that can hold entries for later edits, and keys repeat.
TEST(ScannerProperty, BatchAccessEqualsOneEntryAtATime)
{
    const char alphabet[] = {'K', 'K', 'a', ' ', ' ', ' ', '\t', '\n', '\n', '\r', '\x1a', '\0', '#'};
    const std::string keys[] = {"K", "KK", "aK", "K\r", "Ka", " K", "K\n", "K\ta"};
    const std::string values[] = {"1", "10", "", "1 2", "\r", "0\n# K 9", "x\r\na KK 3\n", "\n K\t\n"};
    std::mt19937 rng(20091216);
    TempDir dir;
    std::string single = dir.file("single.hpp"), batch = dir.file("batch.hpp");

    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        size_t length = rng() % 60;
        for (size_t i = 0; i < length; ++i)
            bytes += alphabet[rng() % sizeof alphabet];
        std::vector<std::pair<std::string, std::string>> edits(rng() % 6);
        std::vector<std::string> wanted;
        for (auto& edit : edits) {
            edit = {keys[rng() % std::size(keys)], values[rng() % std::size(values)]};
            wanted.push_back(edit.first);
        }
        dir.write("single.hpp", bytes);
        dir.write("batch.hpp", bytes);
        SCOPED_TRACE(::testing::PrintToString(bytes) + " edits " + ::testing::PrintToString(edits));

        std::vector<std::string> oneByOne;
        for (const std::string& key : wanted)
            oneByOne.push_back(getValue(single, key));
        ASSERT_EQ(getValues(batch, wanted), oneByOne);

        std::vector<bool> expected;
        for (const auto& [key, value] : edits)
            expected.push_back(setValue(single, key, value));
        std::string why;
        ASSERT_EQ(setValues(batch, edits, &why), expected);
        ASSERT_EQ(readBytes(batch), readBytes(single));
        ASSERT_EQ(why, "");
    }
}

} // namespace
