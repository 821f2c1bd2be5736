// Linked with -Wl,--wrap=fsync -Wl,--wrap=renameat: every flush and rename
// that the replace makes passes through here and is logged in order, so
// the tests see whether the data reaches the disk before the new file takes
// the old one's place, and a rename can be made to fail.
#include "config/ConfigEntry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" int __real_fsync(int fd);
extern "C" int __real_renameat(int oldDirFd, const char* oldPath, int newDirFd, const char* newPath);

namespace {
std::vector<std::string> calls;
int renameError = 0; // when set, every rename fails with it
}

extern "C" int __wrap_fsync(int fd)
{
    struct stat st {};
    ::fstat(fd, &st);
    calls.push_back(S_ISDIR(st.st_mode) ? "fsync folder" : "fsync file");
    return __real_fsync(fd);
}

extern "C" int __wrap_renameat(int oldDirFd, const char* oldPath, int newDirFd, const char* newPath)
{
    calls.push_back("rename");
    if (renameError) {
        errno = renameError;
        return -1;
    }
    return __real_renameat(oldDirFd, oldPath, newDirFd, newPath);
}

namespace {

TEST(Durability, DataIsFlushedBeforeTheRename)
{
    TempDir dir;
    std::string path = dir.write("cfg.hpp", "#define K 1\r\n#define L 1\r\n");
    calls.clear();
    ASSERT_EQ(setValues(path, {{"K", "0"}, {"L", "0"}}), (std::vector<bool>{true, true}));
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync file", "rename"}));

    calls.clear();
    ASSERT_TRUE(setValue(path, "K", "1"));
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync file", "rename"}));
}

TEST(Durability, NothingToChangeTouchesNothing)
{
    TempDir dir;
    std::string path = dir.write("cfg.hpp", "#define K 1\r\n");
    calls.clear();
    EXPECT_EQ(setValues(path, {{"M", "0"}}), std::vector<bool>{false});
    EXPECT_TRUE(calls.empty());
}

// The new file already has its name when the rename fails: the name must go
// again, and the old bytes stay.
TEST(Durability, FailedRenameLeavesTheOldFileAndNoName)
{
    TempDir dir;
    const std::string bytes = "#define K 1\r\n#define L 1\r\n";
    std::string path = dir.write("cfg.hpp", bytes);
    for (int err : {EXDEV, EBUSY, EIO}) {
        calls.clear();
        renameError = err;
        std::string why;
        std::vector<bool> done = setValues(path, {{"K", "0"}, {"L", "0"}}, &why);
        const bool single = setValue(path, "K", "0");
        renameError = 0;
        EXPECT_EQ(done, (std::vector<bool>{false, false})) << std::strerror(err);
        EXPECT_FALSE(single) << std::strerror(err);
        EXPECT_EQ(why, std::strerror(err));
        EXPECT_EQ(calls, (std::vector<std::string>{"fsync file", "rename", "fsync file", "rename"}));
        EXPECT_EQ(readBytes(path), bytes);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"cfg.hpp"}) << std::strerror(err);
    }
}

TEST(Durability, InPlaceWriteIsFlushed)
{
    TempDir dir;
    std::string path = dir.write("cfg.hpp", "#define K 1\r\n");
    ::chmod(path.c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    // As root the folder's bits stop nothing; an ordinary user it is.
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        calls.clear();
        bool ok = setValue(path, "K", "0") && calls == std::vector<std::string>{"fsync file"};
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readBytes(path), "#define K 0\r\n");
}

} // namespace
