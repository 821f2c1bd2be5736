#include "platform/Process.h"

#include "platform/Folders.h"

#include <climits>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace platform {

std::string ownExecutable()
{
    // argv[0] may be relative or a name found on PATH; the kernel knows better.
    char path[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

bool startDetached(const std::string& executable, const wxString& argument)
{
    if (executable.empty())
        return false;
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A session of its own, so that the new instance outlives this one.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    const std::string folder = filePath(argument);
    char* const argv[] = {const_cast<char*>(executable.c_str()),
                          argument.empty() ? nullptr : const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, executable.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    return rc == 0;
}

} // namespace platform
