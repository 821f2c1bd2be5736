#include "platform/Filesystem.h"

#include "platform/Closing_posix.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool fail(std::string* why, int err)
{
    if (why)
        *why = std::strerror(err);
    return false;
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Names our temporary files get: ".<file>.tmp-<pid>-<random>". The pid
// tells a later replace whether the writer is still alive.
std::string tempPrefix(const std::string& base)
{
    return "." + base + ".tmp-";
}

std::string tempName(const std::string& base)
{
    static std::mt19937 rng(std::random_device{}());
    char tail[32];
    std::snprintf(tail, sizeof tail, "%ld-%08x", static_cast<long>(::getpid()), static_cast<unsigned>(rng()));
    return tempPrefix(base) + tail;
}

// A writer killed between naming its file and renaming it leaves the name;
// remove those of writers that are gone.
void removeStaleTemps(int dirFd, const std::string& base)
{
    int dupFd = ::dup(dirFd);
    if (dupFd < 0)
        return;
    DIR* dir = ::fdopendir(dupFd);
    if (!dir) {
        ::close(dupFd);
        return;
    }
    const std::string prefix = tempPrefix(base);
    while (const dirent* e = ::readdir(dir)) {
        if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) != 0)
            continue;
        char* end = nullptr;
        long pid = std::strtol(e->d_name + prefix.size(), &end, 10);
        if (pid <= 0 || *end != '-')
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlinkat(dirFd, e->d_name, 0);
    }
    ::closedir(dir);
}

// Sets what the new file must carry over from the old one, or the mode a
// newly created file would get.
int adoptModeAndOwner(int fd, bool exists, const struct stat& st, Sharing sharing)
{
    const mode_t othersWrite = sharing == Sharing::ownerWrites ? 0022 : 0;
    if (exists) {
        if (::fchmod(fd, st.st_mode & 07777 & ~othersWrite) != 0)
            return errno;
        if (::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0)
            return errno;
        return 0;
    }
    mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask & ~othersWrite) != 0 ? errno : 0;
}

// Where a file that does not exist yet is to be made: at `path` itself, or
// where the link at `path` leads, in a folder that exists. False when the
// link leads nowhere a file can be made (renaming over it would turn the
// link into a plain file).
bool fileToMake(const std::string& path, std::string& target)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        target = path;
        return true;
    }
    char link[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), link, sizeof link - 1);
    if (n <= 0)
        return false;
    std::string leadsTo(link, static_cast<size_t>(n));
    if (leadsTo[0] != '/') {
        const std::string::size_type slash = path.rfind('/');
        leadsTo = (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/" + leadsTo;
    }
    const std::string::size_type slash = leadsTo.rfind('/');
    const std::string name = leadsTo.substr(slash + 1);
    char folder[PATH_MAX];
    if (name.empty() || name == "." || name == ".." || !::realpath(leadsTo.substr(0, slash + 1).c_str(), folder))
        return false;
    target = std::string(folder) + "/" + name;
    // A link to a link that leads nowhere: one step is as far as we go.
    return ::lstat(target.c_str(), &st) != 0 && errno == ENOENT;
}

// Gives the unnamed file at `fd` the name `name` in the folder.
int nameUnnamed(int fd, int dirFd, const std::string& name)
{
    // Through /proc any user may link it; AT_EMPTY_PATH needs a capability.
    char procPath[64];
    std::snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, procPath, dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    int err = errno;
    if (::linkat(fd, "", dirFd, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    return err;
}

// The folder refuses new files: write over the old bytes, cut the file to
// the new length and flush it. Not atomic, but the only way left.
bool writeInPlace(const std::string& target, const std::string& bytes, std::string* why)
{
    Fd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.fd < 0)
        return fail(why, errno);
    if (!writeAll(fd.fd, bytes.data(), bytes.size()))
        return fail(why, errno);
    if (::ftruncate(fd.fd, static_cast<off_t>(bytes.size())) != 0)
        return fail(why, errno);
    if (::fsync(fd.fd) != 0)
        return fail(why, errno);
    int rc = ::close(fd.fd);
    fd.fd = -1;
    return rc == 0 || fail(why, errno);
}

} // namespace

bool makeDirectory(const std::string& path)
{
    return ::mkdir(path.c_str(), 0777) == 0;
}

bool readRegularFile(const std::string& path, FileBytes& out, size_t largest)
{
    // Non-blocking, so that opening a FIFO returns at once; what is not a
    // regular file is closed again unread.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) > largest)
        return false;

    // The size is only a hint: the file may grow or shrink while we read.
    size_t capacity = static_cast<size_t>(st.st_size) + 1;
    out.data.reset(new char[capacity]);
    out.size = 0;
    for (;;) {
        size_t want = capacity - out.size;
        ssize_t n = ::read(fd.fd, out.data.get() + out.size, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out.size += static_cast<size_t>(n);
        if (out.size > largest)
            return false;
        // A regular file reads short only at its end.
        if (static_cast<size_t>(n) < want)
            return true;
        std::unique_ptr<char[]> bigger(new char[capacity * 2]);
        std::memcpy(bigger.get(), out.data.get(), out.size);
        out.data = std::move(bigger);
        capacity *= 2;
    }
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string* why, Sharing sharing)
{
    // Follow links to the real file: renaming over a link would replace the
    // link itself with a plain file.
    char resolved[PATH_MAX];
    std::string target = path;
    if (::realpath(path.c_str(), resolved))
        target = resolved;
    else if (errno != ENOENT)
        return fail(why, errno);
    else if (!fileToMake(path, target))
        return fail(why, ENOENT);

    struct stat st {};
    bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode))
            return fail(why, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        // Root passes access(); the missing write bits still mark the file
        // as read-only to its owner, so respect them.
        if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            return fail(why, EACCES);
    }

    std::string::size_type slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.fd < 0)
        return fail(why, errno);
    removeStaleTemps(dirFd.fd, base);

    // Unnamed first, so that nothing is left if we die while writing.
    std::string name;
    Fd fd(::openat(dirFd.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    bool unnamed = fd.fd >= 0;
    if (!unnamed) {
        int err = errno;
        if (err == EACCES || err == EPERM) {
            // A folder we may not add to; the file itself may still be written.
            if (exists)
                return writeInPlace(target, bytes, why);
            return fail(why, err);
        }
        if (err != EOPNOTSUPP && err != EISDIR && err != EINVAL)
            return fail(why, err);
        // This file system has no unnamed files: a named one it is.
        for (int tries = 0; fd.fd < 0 && tries < 100; ++tries) {
            name = tempName(base);
            fd.fd = ::openat(dirFd.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd.fd < 0 && errno != EEXIST)
                return fail(why, errno);
        }
        if (fd.fd < 0)
            return fail(why, EEXIST);
    }

    int err = adoptModeAndOwner(fd.fd, exists, st, sharing);
    if (!err && !writeAll(fd.fd, bytes.data(), bytes.size()))
        err = errno;
    if (!err && ::fsync(fd.fd) != 0)
        err = errno;
    if (!err && unnamed) {
        err = EEXIST;
        for (int tries = 0; err == EEXIST && tries < 100; ++tries) {
            name = tempName(base);
            err = nameUnnamed(fd.fd, dirFd.fd, name);
        }
        if (err)
            name.clear(); // nothing to remove
    }
    if (::close(fd.fd) != 0 && !err)
        err = errno;
    fd.fd = -1;
    if (!err && ::renameat(dirFd.fd, name.c_str(), dirFd.fd, base.c_str()) != 0)
        err = errno;
    if (err) {
        if (!name.empty())
            ::unlinkat(dirFd.fd, name.c_str(), 0);
        return fail(why, err);
    }

    // The folder is not flushed: that would double the cost of a save, and
    // a crash before the system writes it back brings back the old file as
    // a whole, never a mix (QSaveFile makes the same trade).
    return true;
}

} // namespace platform
