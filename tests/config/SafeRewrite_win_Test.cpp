#include "config/ConfigEntry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Windows' read-only attribute stops a rewrite; the old bytes stay.
TEST(SafeRewrite, ReadOnlyFileIsLeftAlone)
{
    TempDir dir;
    const std::string bytes = "#define K 1\r\n";
    std::string path = dir.write("cfg.hpp", bytes);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(setValue(path, "K", "0"));
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"cfg.hpp"});
}

TEST(SafeRewrite, ReplaceLeavesNoTemporaryFile)
{
    TempDir dir;
    std::string path = dir.write("cfg.hpp", "#define K 1\r\n#define L 1\r\n");
    ASSERT_TRUE(setValue(path, "L", "0"));
    EXPECT_EQ(readBytes(path), "#define K 1\r\n#define L 0\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"cfg.hpp"});
}

} // namespace
