#include "platform/Filesystem.h"

#include <windows.h>

namespace platform {
namespace {

bool fail(std::string* why, DWORD err)
{
    if (why) {
        char buf[512] = {0};
        DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, err, 0, buf, sizeof buf, nullptr);
        while (n > 0 && (buf[n - 1] == '\r' || buf[n - 1] == '\n' || buf[n - 1] == '.'))
            buf[--n] = '\0';
        *why = n ? buf : "error " + std::to_string(err);
    }
    return false;
}

} // namespace

bool makeDirectory(const std::string& path)
{
    return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string* why)
{
    DWORD attrs = GetFileAttributesA(path.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES) {
        if (attrs & FILE_ATTRIBUTE_DIRECTORY)
            return fail(why, ERROR_ACCESS_DENIED);
        if (attrs & FILE_ATTRIBUTE_READONLY)
            return fail(why, ERROR_ACCESS_DENIED);
    }

    std::string::size_type slash = path.find_last_of("\\/");
    std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    char tmp[MAX_PATH];
    if (!GetTempFileNameA(dir.c_str(), "qln", 0, tmp))
        return fail(why, GetLastError());

    HANDLE h = CreateFileA(tmp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD err = GetLastError();
        DeleteFileA(tmp);
        return fail(why, err);
    }
    DWORD err = 0;
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (!err && left > 0) {
        DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(h, data, chunk, &written, nullptr))
            err = GetLastError();
        data += written;
        left -= written;
    }
    // ReplaceFile is avoided on purpose: Wine implements it by deleting the
    // original first. A flushed file moved over the old one is atomic.
    if (!err && !FlushFileBuffers(h))
        err = GetLastError();
    if (!CloseHandle(h) && !err)
        err = GetLastError();
    if (!err && !MoveFileExA(tmp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        err = GetLastError();
    if (err) {
        DeleteFileA(tmp);
        return fail(why, err);
    }
    return true;
}

} // namespace platform
