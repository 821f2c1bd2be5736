#include "config/ConfigEntry.h"
#include "config/DefaultConfig.h"
#include "config/TextFile.h"
#include "platform/Filesystem.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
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

// The size limit falls behind the first byte that the save changes, so a
// write torn there differs from the old file wherever it stops.
TEST_F(SafeRewrite, WriteFailingPartWayLeavesTheFile)
{
    const char* const key = "ZRK_CfgActions_Salute_show";
    const size_t changedAt = original.find(std::string(key) + " ") + std::strlen(key) + 1;
    const rlim_t limit = (changedAt / 4096 + 1) * 4096;
    ASSERT_LT(limit, original.size());
    int rc = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        if (setValue(path, key, "1"))
            return 1;
        std::string why;
        std::vector<bool> done = setValues(path, {{key, "1"}, {"nothing", "1"}}, &why);
        return done == std::vector<bool>{false, false} && why == std::strerror(EFBIG) ? 0 : 3;
    });
    EXPECT_EQ(rc, 0) << "a write that could not finish was reported as done, or without its reason";
    expectUntouched();
}

// A folder that refuses new files, with a file that may be written: the
// bytes go over the old ones in place, and nothing else appears.
TEST_F(SafeRewrite, ReadOnlyFolderWritesTheFileInPlace)
{
    ::chmod(path.c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    struct stat before {};
    ::stat(path.c_str(), &before);
    int rc = inChild([&] {
        if (!dropPrivileges())
            return 2;
        std::vector<bool> done =
            setValues(path, {{"ZRK_CfgActions_Salute_show", "0"}, {"ZRK_CfgActions_rows", "10"}});
        return done == std::vector<bool>{true, true} ? 0 : 1;
    });
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(getValue(path, "ZRK_CfgActions_Salute_show"), "0");
    EXPECT_EQ(getValue(path, "ZRK_CfgActions_rows"), "10");
    std::string expected = original;
    for (const char* entry : {"ZRK_CfgActions_Salute_show ", "ZRK_CfgActions_rows "}) {
        size_t at = expected.find(std::string("#define ") + entry) + 8 + std::strlen(entry);
        expected.replace(at, expected.find('\r', at) - at, entry[15] == 'S' ? "0" : "10");
    }
    EXPECT_EQ(readBytes(path), expected) << "shorter than before: the old tail must be cut off";
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ZRK_cfgActions.hpp"});
}

TEST_F(SafeRewrite, ReadOnlyFolderAndFileLeavesTheFile)
{
    ::chmod(path.c_str(), 0644);
    ::chmod(dir.path().c_str(), 0555);
    int rc = inChild([&] {
        // The file is root's, and the writer no longer is.
        if (::chown(path.c_str(), 0, 0) != 0 || !dropPrivileges())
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

// The new file starts as 0600 and owned by whoever saves: the old file's
// mode and owner must be carried over.
TEST_F(SafeRewrite, SuccessKeepsModeAndLeavesNoTemporaryFile)
{
    for (mode_t mode : {0600, 0640, 0604, 0644, 0664, 0755}) {
        SCOPED_TRACE(mode);
        ::chmod(path.c_str(), mode);
        ASSERT_TRUE(setValue(path, "ZRK_CfgActions_rows", std::to_string(mode % 10)));
        struct stat st {};
        ::stat(path.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"ZRK_cfgActions.hpp"});
        EXPECT_EQ(getValue(path, "ZRK_CfgActions_rows"), std::to_string(mode % 10));
    }
}

// A file that did not exist gets the mode any new file would: what the
// umask leaves of 0666, not the 0600 that the unnamed file starts with.
TEST_F(SafeRewrite, NewFileGetsTheModeTheUmaskLeaves)
{
    for (mode_t mask : {022, 002, 027, 077}) {
        SCOPED_TRACE(mask);
        const std::string fresh = dir.file("fresh.hpp");
        const mode_t old = ::umask(mask);
        const bool done = platform::replaceFile(fresh, "#define K 1\r\n");
        ::umask(old);
        ASSERT_TRUE(done);
        struct stat st {};
        ::stat(fresh.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
        EXPECT_EQ(readBytes(fresh), "#define K 1\r\n");
        std::filesystem::remove(fresh);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"ZRK_cfgActions.hpp"});
    }
}

TEST_F(SafeRewrite, RootKeepsTheOwnerOfAnotherUsersFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save a file that belongs to another user";
    ASSERT_EQ(::chown(path.c_str(), nobody, nobody), 0);
    ASSERT_TRUE(setValue(path, "ZRK_CfgActions_rows", "7"));
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_uid, nobody);
    EXPECT_EQ(st.st_gid, nobody);
}

// Only regular files are read. A FIFO would block the open and a device
// would be read without end; both must fail at once.
TEST(NotAFile, FifoAndDeviceGiveNullAndFalseAtOnce)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.hpp").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.hpp");
    for (const char* name : {"fifo.hpp", "zero.hpp"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        int rc = inChild([&] {
            ::alarm(5); // a hang or an endless read ends the child
            rlimit memory{1u << 30, 1u << 30};
            ::setrlimit(RLIMIT_AS, &memory);
            bool ok = getValue(path, "K") == "null" && !setValue(path, "K", "1") &&
                      getValues(path, {"K"}) == std::vector<std::string>{"null"} &&
                      setValues(path, {{"K", "1"}}) == std::vector<bool>{false};
            return ok ? 0 : 1;
        });
        EXPECT_EQ(rc, 0) << "100 + signal: it hung (SIGALRM 14) or ran out of memory (SIGABRT 6)";
    }
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"fifo.hpp", "zero.hpp"}));
}

// A save killed in the instant between naming its new file and renaming it
// leaves that name; the next save in the folder removes it, but never the
// file of a writer that is still alive.
TEST_F(SafeRewrite, NextSaveRemovesWhatAKilledSaveLeft)
{
    pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = ".ZRK_cfgActions.hpp.tmp-" + std::to_string(gone) + "-0badf00d";
    const std::string alive = ".ZRK_cfgActions.hpp.tmp-" + std::to_string(::getppid()) + "-0badf00d";
    dir.write(stale, "half");
    dir.write(alive, "busy");
    ASSERT_TRUE(setValue(path, "ZRK_CfgActions_rows", "7"));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{alive, "ZRK_cfgActions.hpp"}));
}

// A child saves all 59 entries over and over, flipping them between two
// settings; it is killed at random moments. The file must always be one
// setting or the other as a whole.
TEST_F(SafeRewrite, KilledSavesLeaveOldOrNewSettingsAndNothingBehind)
{
    std::vector<std::pair<std::string, std::string>> off, on;
    for (size_t i = 0; i < original.size();) {
        size_t at = original.find("#define ZRK_CfgActions_", i);
        if (at == std::string::npos)
            break;
        size_t end = original.find_first_of(" \t", at + 8);
        std::string key = original.substr(at + 8, end - at - 8);
        i = end;
        if (key == "ZRK_CfgActions_rows") {
            off.emplace_back(key, "3");
            on.emplace_back(key, "10");
        } else if (off.size() < 59) {
            off.emplace_back(key, "0");
            on.emplace_back(key, "1");
        }
    }
    ASSERT_EQ(off.size(), 59u);
    ASSERT_EQ(setValues(path, off), std::vector<bool>(59, true));
    const std::string offBytes = readBytes(path);
    ASSERT_EQ(setValues(path, on), std::vector<bool>(59, true));
    const std::string onBytes = readBytes(path);
    ASSERT_NE(offBytes, onBytes);

    std::mt19937 rng(std::random_device{}());
    int kills = 0, namedLeftovers = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (std::chrono::steady_clock::now() < deadline && kills < 300) {
        pid_t child = ::fork();
        if (child == 0) {
            for (;;) {
                setValues(path, off);
                setValues(path, on);
            }
        }
        ::usleep(1000 + rng() % 15000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ++kills;
        const std::string now = readBytes(path);
        ASSERT_TRUE(now == offBytes || now == onBytes) << "after kill " << kills << ": a mix of settings";
        std::vector<std::string> names = dir.entries();
        if (names.size() > 1) {
            // Only the killed child's own name may be left, and only until
            // the next save.
            ++namedLeftovers;
            ASSERT_EQ(names.size(), 2u);
            ASSERT_EQ(names[0].rfind(".ZRK_cfgActions.hpp.tmp-" + std::to_string(child) + "-", 0), 0u) << names[0];
            ASSERT_TRUE(setValues(path, on)[0]);
            ASSERT_EQ(dir.entries(), std::vector<std::string>{"ZRK_cfgActions.hpp"});
        }
    }
    std::printf("%d kills, %d left a named file for the next save to remove\n", kills, namedLeftovers);
    EXPECT_GT(kills, 20);
}

} // namespace
