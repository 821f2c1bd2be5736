#include "config/KeyValues.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A library list whose library holds `blocks` levels of blocks in all,
// the list's own and the library's counted: valid at any depth.
std::string nestedBlocks(int blocks)
{
    std::string vdf = "\"libraryfolders\" { \"0\" { \"path\" \"/deep\" ";
    for (int level = 2; level < blocks; ++level)
        vdf += "\"x\" { ";
    for (int level = 0; level < blocks; ++level)
        vdf += "} ";
    return vdf;
}

struct LibraryCase {
    const char* name;
    std::string vdf;
    std::vector<std::string> paths;
};

const LibraryCase libraryCases[] = {
    {"today's layout, each library a block with its path",
     "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/u/.local/share/Steam\"\n\t\t\"label\"\t\t\"\"\n"
     "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/Steam Library\"\n"
     "\t}\n}\n",
     {"/home/u/.local/share/Steam", "/mnt/games/Steam Library"}},
    {"the older layout, numbered paths beside other keys",
     "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-42\"\n"
     "\t\"1\"\t\t\"D:\\\\SteamLibrary\"\n}\n",
     {"D:\\SteamLibrary"}},
    {"escapes, comments, bare words and CR LF",
     "// written by Steam\r\nlibraryfolders {\r\n \"0\" { \"PATH\" \"C:\\\\Program Files (x86)\\\\Steam\" } // the first\r\n"
     " 1 { path \"E:\\\\\\\"odd\\\"\" }\r\n}\r\n",
     {"C:\\Program Files (x86)\\Steam", "E:\\\"odd\""}},
    {"a library without a path is passed over", "\"libraryfolders\" { \"0\" { \"label\" \"x\" } \"1\" { \"path\" \"/b\" } }",
     {"/b"}},
    {"other top-level keys are not libraries", "\"other\" { \"0\" { \"path\" \"/a\" } }", {}},
    {"an empty file", "", {}},
    // Damaged files give nothing rather than a guess.
    {"an unclosed quote", "\"libraryfolders\" { \"0\" { \"path\" \"/a", {}},
    {"an unclosed block", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" }", {}},
    {"a stray closing brace", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } } }", {}},
    {"a key without a value", "\"libraryfolders\" { \"0\" }", {}},
    {"a block without a key", "{ \"0\" { \"path\" \"/a\" } }", {}},
    {"binary bytes", std::string("\0\xff\xfe{{\"", 6), {}},
    // Far deeper than Steam writes: read down to the limit, refused past it.
    {"valid blocks nested 64 deep, the limit", nestedBlocks(64), {"/deep"}},
    {"valid blocks nested 65 deep, past the limit", nestedBlocks(65), {}},
};

// gtest would otherwise print the case's bytes, padding and all.
void PrintTo(const LibraryCase& c, std::ostream* os)
{
    *os << c.name;
}

class SteamLibraries : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(SteamLibraries, AreReadFromLibraryfoldersVdf)
{
    EXPECT_EQ(config::steamLibraryPaths(GetParam().vdf), GetParam().paths);
}

INSTANTIATE_TEST_SUITE_P(Vdf, SteamLibraries, ::testing::ValuesIn(libraryCases),
                         [](const auto& info) { return caseName(info.param.name); });

} // namespace
