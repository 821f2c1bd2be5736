#include "config/ConfigEntry.h"
#include "config/DefaultConfig.h"
#include "config/TextFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const uid_t nobody = 65534;

// Runs `body` in a child process and gives its exit status; the child can
// change limits or drop privileges without touching the test process.
int inChild(const std::function<int()>& body)
{
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// As root, permission bits stop nothing; run as an ordinary user then.
bool dropPrivileges()
{
    if (::geteuid() != 0)
        return true;
    return ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
}

class SafeRewrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string text;
        config::appendTextAsDisk(text, std::string_view(defaultConfigText, defaultConfigLength));
        original = text;
        path = dir.write("ZRK_cfgActions.hpp", original);
    }

    void expectUntouched()
    {
        EXPECT_EQ(readBytes(path), original);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"ZRK_cfgActions.hpp"});
    }

    TempDir dir;
    std::string original;
    std::string path;
};

TEST_F(SafeRewrite, WriteFailingPartWayLeavesTheFile)
{
    int rc = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return setValue(path, "ZRK_CfgActions_Salute_show", "1") ? 1 : 0;
    });
    EXPECT_EQ(rc, 0) << "setValue reported success for a write that could not finish";
    expectUntouched();
}

TEST_F(SafeRewrite, ReadOnlyFolderLeavesTheFile)
{
    ::chmod(path.c_str(), 0666); // writable in place: only the folder stops us
    ::chmod(dir.path().c_str(), 0555);
    int rc = inChild([&] {
        if (!dropPrivileges())
            return 2;
        return setValue(path, "ZRK_CfgActions_Salute_show", "1") ? 1 : 0;
    });
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(rc, 0);
    expectUntouched();
}

TEST_F(SafeRewrite, FileWithoutWriteBitsIsReadOnlyEvenForRoot)
{
    ::chmod(path.c_str(), 0444);
    EXPECT_FALSE(setValue(path, "ZRK_CfgActions_Salute_show", "1"));
    expectUntouched();
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

TEST_F(SafeRewrite, FileOfAnotherUserIsNotReplaced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file that belongs to another user";
    ::chmod(dir.path().c_str(), 0777); // the folder would let anyone replace it
    ::chmod(path.c_str(), 0644);
    int rc = inChild([&] {
        if (!dropPrivileges())
            return 2;
        return setValue(path, "ZRK_CfgActions_Salute_show", "1") ? 1 : 0;
    });
    EXPECT_EQ(rc, 0);
    expectUntouched();
}

TEST_F(SafeRewrite, SymlinkTargetIsUpdatedAndLinkKept)
{
    ::chmod(path.c_str(), 0640);
    std::filesystem::path link = dir.path() / "link.hpp";
    std::filesystem::create_symlink("ZRK_cfgActions.hpp", link);

    ASSERT_TRUE(setValue(link.string(), "ZRK_CfgActions_Salute_show", "1"));

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), "ZRK_cfgActions.hpp");
    EXPECT_EQ(getValue(path, "ZRK_CfgActions_Salute_show"), "1");
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"ZRK_cfgActions.hpp", "link.hpp"}));
}

TEST_F(SafeRewrite, SuccessKeepsModeAndLeavesNoTemporaryFile)
{
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(setValue(path, "ZRK_CfgActions_rows", "7"));
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ZRK_cfgActions.hpp"});
    EXPECT_EQ(getValue(path, "ZRK_CfgActions_rows"), "7");
}

} // namespace
