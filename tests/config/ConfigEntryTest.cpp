#include "config/ConfigEntry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

struct GetCase {
    const char* name;
    std::string file;
    std::string key;
    std::string expected;
};

const GetCase getCases[] = {
    {"plain entry with comment", "#define K 1\t// 1\n", "K", "1"},
    {"two spaces before the key make an empty key", "#define  K 1\n", "K", "null"},
    {"tab ends the key and the next space starts the value", "#define K\tjunk 5\n", "K", "5"},
    {"tabs only switch collecting off", "#define K\tx\ty 5\n", "K", "5"},
    {"space inside the comment starts the value", "#define K\t// 1\n", "K", "1"},
    {"comment line hides a later entry", "// K 0\n#define K 1\n", "K", "0"},
    {"shorter key after the longer one", "#define K_showWindow 1\n#define K_show 0\n", "K_show", "0"},
    {"shorter key before the longer one", "#define K_show 0\n#define K_showWindow 1\n", "K_showWindow", "1"},
    {"key is compared case-sensitively", "#define k 1\n", "K", "null"},
    {"empty value", "#define K\n", "K", ""},
    {"last line without line end", "#define A 0\n#define K 1\t// 1", "K", "1"},
    {"last line with line feed", "#define K 1\n", "K", "1"},
    {"last line holding only the key", "#define A 0\n#define K", "K", ""},
    {"last line ending in the space behind the key", "#define A 0\n#define K ", "K", ""},
    // DOS editors end a file with Ctrl-Z: an ordinary byte, on the last line too.
    {"Ctrl-Z ending the last line is part of the value", "#define K 1\x1a", "K", "1\x1a"},
    {"Ctrl-Z behind the comment of the last line", "#define K 1\t// 1\x1a", "K", "1"},
    // Only a CR followed by a line feed is a line end.
    {"lone CR ending the file is part of the value", "#define K 1\r", "K", "1\r"},
    {"lone CR ending the file is part of the key", "#define K\r", "K", "null"},
    {"CR LF reads like LF", "#define K 1\t// 1\r\n", "K", "1"},
    {"CR LF right behind the key", "#define K\r\n", "K", ""},
    {"lone CR is an ordinary character", "#define K 1\r\r\n", "K", "1\r"},
    {"first of two entries wins", "#define K 1\n#define K 2\n", "K", "1"},
    {"spaces inside the value are skipped", "#define K 1   \t// 1\n", "K", "1"},
    {"comment set off by a space runs into the value", "#define K 1 // 1\n", "K", "1//1"},
    {"fourth word is ignored", "#define K 1\t2 3\n", "K", "1"},
    {"space at the start of a line ends an empty first word", " K 7\n", "K", "7"},
    {"any first word will do", "xyz K 4\n", "K", "4"},
    {"Ctrl-Z does not end the file", "#define A 1\n\x1a\n#define K 2\n", "K", "2"},
    {"binary bytes and NULs are ordinary", "\0\xff #define\n#define K \x01\0\x02\n"s, "K", "\x01\0\x02"s},
    {"empty file", "", "K", "null"},
    {"file of one entry without line end", "#define K 1", "K", "1"},
    {"file of one word without line end", "K", "K", "null"},
    // A key is one word: with a separator in it, it can match nothing.
    {"key with a space matches nothing", "#define  K\t\tabc\n", " K", "null"},
    {"key with a tab matches nothing", "#define K\tx 1\n", "K\tx", "null"},
    {"key with a line feed matches nothing", "#define K\n#define K 1\n", "K\n", "null"},
    {"empty key matches nothing", "#define  1\n", "", "null"},
};

void PrintTo(const GetCase& c, std::ostream* os)
{
    *os << c.name;
}

class GetValueTest : public ::testing::TestWithParam<GetCase> {};

TEST_P(GetValueTest, ReadsTheFirstEntry)
{
    TempDir dir;
    const GetCase& c = GetParam();
    std::string path = dir.write("cfg.hpp", c.file);
    EXPECT_EQ(getValue(path, c.key), c.expected) << c.name;
    EXPECT_EQ(getValues(path, {c.key}), std::vector<std::string>{c.expected}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Scanner, GetValueTest, ::testing::ValuesIn(getCases),
                         [](const auto& info) { return caseName(info.param.name); });

struct SetCase {
    const char* name;
    std::string file;
    std::string key;
    std::string value;
    bool found;
    std::string expected; // bytes on disk afterwards
};

const SetCase setCases[] = {
    {"rewrites the line and drops the comment", "a\n#define K 1\t// 1\nb", "K", "0", true,
     "a\r\n#define K 0\r\nb"},
    {"CR LF file keeps its line ends", "#define K 1\t// 1\r\n#define L 1\r\n", "K", "0", true,
     "#define K 0\r\n#define L 1\r\n"},
    {"longer key in front is left alone", "#define K_showWindow 1\n#define K_show 1\n", "K_show", "0", true,
     "#define K_showWindow 1\r\n#define K_show 0\r\n"},
    {"only the first of two entries", "#define K 1\n#define K 1\n", "K", "0", true,
     "#define K 0\r\n#define K 1\r\n"},
    {"empty value gets one", "#define K\n", "K", "1", true, "#define K 1\r\n"},
    {"tab-ended key loses the rest of its line", "#define K\tx 5\n", "K", "1", true, "#define K 1\r\n"},
    {"separators before the key are kept", "#define\tx K 5\n", "K", "1", true, "#define\tx K 1\r\n"},
    {"value written exactly as passed", "#define K 1\n", "K", "10", true, "#define K 10\r\n"},
    {"Ctrl-Z and what follows survive", "#define K 1\n\x1a tail\x1a\n", "K", "0", true,
     "#define K 0\r\n\x1a tail\x1a\r\n"},
    {"binary bytes and NULs survive", "\0\xff\n#define K 1\n\x80\0"s, "K", "0", true,
     "\0\xff\r\n#define K 0\r\n\x80\0"s},
    {"lone CRs stay lone", "a\rb\n#define K 1\r\r\n", "K", "0", true, "a\rb\r\n#define K 0\r\n"},
    {"CR before CR LF on another line stays", "#define K 1\nx\r\r\n", "K", "0", true, "#define K 0\r\nx\r\r\n"},
    {"missing key leaves the bytes", "#define L 1\n", "K", "0", false, "#define L 1\n"},
    {"last line without line end stays without one", "a\n#define K 1\t// 1", "K", "0", true, "a\r\n#define K 0"},
    {"file of one entry without line end", "#define K 1", "K", "10", true, "#define K 10"},
    {"last line holding only the key gets a value", "a\r\n#define K", "K", "1", true, "a\r\n#define K 1"},
    {"Ctrl-Z ending the last line goes with the old value", "#define K 1\x1a", "K", "0", true, "#define K 0"},
    {"Ctrl-Z behind the last line end stays", "#define K 1\r\n\x1a", "K", "0", true, "#define K 0\r\n\x1a"},
    {"lone CR ending the file goes with the old value", "a\n#define K 1\r", "K", "0", true, "a\r\n#define K 0"},
    {"missing key with a last line without line end leaves the bytes", "a\n#define L 1", "K", "0", false,
     "a\n#define L 1"},
    {"empty file stays empty", "", "K", "0", false, ""},
    {"key with a space rewrites nothing", "#define  K\t\tabc\n", " K", "10", false, "#define  K\t\tabc\n"},
    {"key with a tab rewrites nothing", "#define K\tx 1\n", "K\tx", "0", false, "#define K\tx 1\n"},
    {"key with a line feed rewrites nothing", "#define K\n#define K 1\n", "K\n", "0", false,
     "#define K\n#define K 1\n"},
};

void PrintTo(const SetCase& c, std::ostream* os)
{
    *os << c.name;
}

class SetValueTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetValueTest, RewritesTheFirstEntry)
{
    TempDir dir;
    const SetCase& c = GetParam();
    std::string path = dir.write("cfg.hpp", c.file);
    std::string batchPath = dir.write("batch.hpp", c.file);
    EXPECT_EQ(setValue(path, c.key, c.value), c.found) << c.name;
    EXPECT_EQ(readBytes(path), c.expected) << c.name;
    EXPECT_EQ(setValues(batchPath, {{c.key, c.value}}), std::vector<bool>{c.found}) << c.name;
    EXPECT_EQ(readBytes(batchPath), c.expected) << c.name;
    std::filesystem::remove(batchPath);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"cfg.hpp"}) << c.name;
    if (c.found) {
        EXPECT_EQ(getValue(path, c.key), c.value) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Scanner, SetValueTest, ::testing::ValuesIn(setCases),
                         [](const auto& info) { return caseName(info.param.name); });

// Keys are compared eight bytes at a time: a separator in any lane, on
// either side of a word boundary, must still keep a key from matching the
// line that holds exactly those bytes.
TEST(EntryAccess, LongKeysWithASeparatorMatchNothing)
{
    TempDir dir;
    for (size_t length : {8, 9, 16, 17}) {
        for (char separator : {' ', '\t', '\n'}) {
            for (size_t at : {size_t(0), size_t(7), size_t(8), size_t(15), size_t(16), length - 1}) {
                if (at >= length)
                    continue;
                std::string key(length, 'k');
                for (size_t i = 0; i < length; ++i)
                    key[i] = static_cast<char>('a' + i);
                key[at] = separator;
                const std::string what = "length " + std::to_string(length) + ", separator " +
                                         std::to_string(int(separator)) + " at " + std::to_string(at);
                const std::string file = "#define " + key + " 1\n#define " + key + "\n#define Z 2\n";
                std::string path = dir.write("cfg.hpp", file);
                EXPECT_EQ(getValue(path, key), "null") << what;
                EXPECT_EQ(getValues(path, {"Z", key}), (std::vector<std::string>{"2", "null"})) << what;
                EXPECT_FALSE(setValue(path, key, "0")) << what;
                EXPECT_EQ(setValues(path, {{key, "0"}, {"Z", "3"}}), (std::vector<bool>{false, true})) << what;
                std::string expected = "#define " + key + " 1\n#define " + key + "\n#define Z 3\n";
                std::string crlf;
                for (char c : expected)
                    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
                EXPECT_EQ(readBytes(path), crlf) << what;
            }
        }
    }
}

// Edits in a batch move the entry on a last line without line end, or
// rewrite it twice, or bring a new last line with their value; it is still
// rewritten to the end of the file and no further.
TEST(EntryAccess, BatchReachesTheLastLineWithoutLineEnd)
{
    using Edits = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* name;
        std::string file;
        Edits edits;
        std::vector<bool> found;
        std::string expected;
    } cases[] = {
        {"earlier line first", "#define A 1\t// 1\n#define K 1\t// 1", {{"A", "10"}, {"K", "0"}, {"K", "22"}},
         {true, true, true}, "#define A 10\r\n#define K 22"},
        {"last line first", "#define A 1\t// 1\n#define K 1\t// 1", {{"K", "0"}, {"A", ""}, {"K", "22"}},
         {true, true, true}, "#define A \r\n#define K 22"},
        {"value brings a last line", "#define A 1\n#define K 1", {{"K", "0\n# L 5"}, {"L", "6"}, {"A", "2"}},
         {true, true, true}, "#define A 2\r\n#define K 0\r\n# L 6"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.write("cfg.hpp", c.file);
        EXPECT_EQ(getValues(path, {"K", "A", "K"}), (std::vector<std::string>{"1", "1", "1"}));
        EXPECT_EQ(setValues(path, c.edits), c.found);
        EXPECT_EQ(readBytes(path), c.expected);
    }
}

// A batch of many keys, each with several entries spread over the file and
// asked for more than once: the first entry of each is read and rewritten,
// the later ones never.
TEST(EntryAccess, ManyKeysEachWithSeveralEntries)
{
    const int keys = 50;
    auto key = [](int i) { return "ZRK_CfgActions_Key" + std::to_string(i) + "_show"; };
    std::string file, rewritten;
    std::vector<std::string> batch, firsts;
    std::vector<std::pair<std::string, std::string>> edits;
    auto add = [&](int i, int round) {
        std::string line = "#define " + key(i) + " v" + std::to_string(round) + "_" + std::to_string(i);
        file += line + "\t// 1\n";
        rewritten += (round == 0 ? "#define " + key(i) + " new" + std::to_string(i) : line + "\t// 1") + "\r\n";
    };
    // A key's second entry comes before the next key's first one, while
    // keys are still being looked for; a third round ends the file.
    auto order = [&](int n) { return (n * 7) % keys; };
    for (int n = 0; n < keys; ++n) {
        add(order(n), 0);
        add(order(n), 1);
    }
    for (int n = 0; n < keys; ++n)
        add(order(keys - 1 - n), 2);
    for (int n = 0; n < 2 * keys; ++n) {
        int i = (n * 11) % keys;
        batch.push_back(key(i));
        firsts.push_back("v0_" + std::to_string(i));
        edits.push_back({key(i), "new" + std::to_string(i)});
    }
    TempDir dir;
    std::string path = dir.write("cfg.hpp", file);
    EXPECT_EQ(getValues(path, batch), firsts);
    EXPECT_EQ(setValues(path, edits), std::vector<bool>(edits.size(), true));
    EXPECT_EQ(readBytes(path), rewritten);
}

TEST(EntryAccess, MissingFileOrFolderGivesNullAndFalse)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    for (const char* name : {"missing.hpp", "folder"}) {
        EXPECT_EQ(getValue(dir.file(name), "K"), "null") << name;
        EXPECT_FALSE(setValue(dir.file(name), "K", "1")) << name;
        EXPECT_EQ(getValues(dir.file(name), {"K", "L"}), (std::vector<std::string>{"null", "null"})) << name;
        std::string why = "stale";
        EXPECT_EQ(setValues(dir.file(name), {{"K", "1"}, {"L", "0"}}, &why), (std::vector<bool>{false, false}))
            << name;
        EXPECT_EQ(why, "") << "a file that cannot be read is no failed replace";
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"folder"});
}

TEST(EntryAccess, BackslashPathIsRelativeToTheWorkingDirectory)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Dta" / "Quillion");
    std::filesystem::create_directory(dir.path() / "addon");
    dir.write("Dta/Quillion/ZRK_cfgActions.hpp", "#define K 1\n");
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path() / "addon");
    std::string before = getValue("..\\Dta\\Quillion\\ZRK_cfgActions.hpp", "K");
    bool saved = setValue("..\\Dta\\Quillion\\ZRK_cfgActions.hpp", "K", "0");
    std::filesystem::current_path(old);
    EXPECT_EQ(before, "1");
    EXPECT_TRUE(saved);
    EXPECT_EQ(readBytes(dir.file("Dta/Quillion/ZRK_cfgActions.hpp")), "#define K 0\r\n");
}

} // namespace
