#include "support/GuiTest.h"

#include <gtest/gtest-spi.h>

namespace {

// An expected box that never comes fails the one test, with its caption,
// instead of taking the whole run down.
TEST(BoxHook, BoxThatNeverComesFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            BoxHook hook;
            ExpectBox never("Saved!", "Saved!", wxICON_INFORMATION);
            hook.AddExpectation(never);
        },
        "Expected message box \"Saved!\" was not shown.");
}

} // namespace
