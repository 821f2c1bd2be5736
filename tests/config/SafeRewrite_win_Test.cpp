#include "config/ConfigEntry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

namespace {

// Windows' read-only attribute stops a rewrite; the old bytes stay.
TEST(SafeRewrite, ReadOnlyFileIsLeftAlone)
{
    TempDir dir;
    const std::string bytes = "#define K 1\r\n";
    std::string path = dir.write("cfg.hpp", bytes);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(setValue(path, "K", "0"));
    std::string why;
    EXPECT_EQ(setValues(path, {{"K", "0"}}, &why), std::vector<bool>{false});
    EXPECT_NE(why, "");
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
    ASSERT_EQ(setValues(path, {{"K", "0"}, {"L", "1"}}), (std::vector<bool>{true, true}));
    EXPECT_EQ(readBytes(path), "#define K 0\r\n#define L 1\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"cfg.hpp"});
}

// A scanner or an editor holds the file open without FILE_SHARE_DELETE, so
// it cannot be replaced while they do. A short hold is waited out; a long
// one fails cleanly with the old bytes in place.
TEST(SafeRewrite, BriefLocksAreWaitedOutAndLongOnesFailCleanly)
{
    struct Case {
        int holdMs;
        bool saved;
    } cases[] = {{300, true}, {4000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holdMs);
        TempDir dir;
        const std::string bytes = "#define K 1\r\n";
        std::string path = dir.write("cfg.hpp", bytes);
        HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.holdMs));
            CloseHandle(held);
        });
        std::string why;
        std::vector<bool> done = setValues(path, {{"K", "0"}}, &why);
        release.join();
        EXPECT_EQ(done, std::vector<bool>{c.saved});
        EXPECT_EQ(readBytes(path), c.saved ? "#define K 0\r\n" : bytes);
        EXPECT_EQ(why.empty(), c.saved) << why;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"cfg.hpp"});
    }
}

} // namespace
