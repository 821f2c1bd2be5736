#include "platform/Filesystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

} // namespace

bool makeDirectory(const std::string& path)
{
    return ::mkdir(path.c_str(), 0777) == 0;
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string* why)
{
    // Follow links to the real file: renaming over a link would replace the
    // link itself with a plain file.
    char resolved[PATH_MAX];
    std::string target = path;
    if (::realpath(path.c_str(), resolved))
        target = resolved;
    else if (errno != ENOENT)
        return fail(why, errno);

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
    std::string tmpl = (slash == std::string::npos ? std::string() : dir) + "." + base + ".XXXXXX";

    int fd = ::mkstemp(&tmpl[0]);
    if (fd < 0)
        return fail(why, errno);

    int err = 0;
    if (exists) {
        if (::fchmod(fd, st.st_mode & 07777) != 0)
            err = errno;
        else if (::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0)
            err = errno;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0)
            err = errno;
    }
    if (!err && !writeAll(fd, bytes.data(), bytes.size()))
        err = errno;
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(tmpl.c_str(), target.c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(tmpl.c_str());
        return fail(why, err);
    }

    // Make the rename itself durable; the new file is in place either way.
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace platform
