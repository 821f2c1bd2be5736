#include "platform/Process.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The platform layer reports a program it could not start, so that the
// window can tell the user; it must not claim a start that never happened.
TEST(Restart, ProgramThatCannotBeStartedIsReported)
{
    TempDir dir;
    EXPECT_FALSE(platform::startDetached(dir.file("no-such-program.exe")));
    EXPECT_FALSE(platform::startDetached(""));
}

TEST(Restart, OwnExecutableNamesTheRunningProgram)
{
    const std::string self = platform::ownExecutable();
    ASSERT_FALSE(self.empty());
    EXPECT_NE(self.find("gui_tests"), std::string::npos) << self;
}

} // namespace
