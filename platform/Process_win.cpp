#include "platform/Process.h"

#include <windows.h>
#include <shellapi.h>

namespace platform {

std::string ownExecutable()
{
    char path[260] = {0};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

bool startDetached(const std::string& executable)
{
    // No directory: the new instance starts in our working directory.
    HINSTANCE rc = ShellExecuteA(GetDesktopWindow(), "open", executable.c_str(), nullptr, nullptr,
                                 SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(rc) > 32;
}

} // namespace platform
