#include "platform/Filesystem.h"

#include "platform/Closing_win.h"

#include <windows.h>

#include <cstring>
#include <random>
#include <vector>

namespace platform {
namespace {

bool fail(std::string* why, DWORD err)
{
    if (why) {
        char buf[512] = {0};
        DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, err, 0, buf, sizeof buf, nullptr);
        while (n > 0 && (buf[n - 1] == '\r' || buf[n - 1] == '\n' || buf[n - 1] == '.' || buf[n - 1] == ' '))
            buf[--n] = '\0';
        *why = n ? buf : "error " + std::to_string(err);
    }
    return false;
}

DWORD writeAll(HANDLE h, const std::string& bytes)
{
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(h, data, chunk, &written, nullptr))
            return GetLastError();
        data += written;
        left -= written;
    }
    return 0;
}

bool markForDeletion(HANDLE h, bool erase)
{
    FILE_DISPOSITION_INFO info{};
    info.DeleteFile = erase ? TRUE : FALSE;
    return SetFileInformationByHandle(h, FileDispositionInfo, &info, sizeof info) != 0;
}

// Renames the open file to `target`, replacing what is there.
DWORD renameOpenFile(HANDLE h, const std::string& target)
{
    int chars = MultiByteToWideChar(CP_ACP, 0, target.c_str(), -1, nullptr, 0);
    if (chars <= 0)
        return GetLastError();
    std::vector<wchar_t> wide(static_cast<size_t>(chars));
    MultiByteToWideChar(CP_ACP, 0, target.c_str(), -1, wide.data(), chars);
    // The name is stored inline behind the fixed part of the structure.
    size_t nameBytes = (wide.size() - 1) * sizeof(wchar_t);
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes + sizeof(wchar_t), 0);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, wide.data(), nameBytes);
    if (!SetFileInformationByHandle(h, FileRenameInfo, info, static_cast<DWORD>(buffer.size())))
        return GetLastError();
    return 0;
}

// Virus scanners, indexers and editors hold a file for moments after it
// was written; wait those out for about two seconds. Access denied counts
// as such a lock only while the file is not marked read-only.
bool briefLock(DWORD err, const std::string& target)
{
    if (err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION)
        return true;
    if (err != ERROR_ACCESS_DENIED)
        return false;
    DWORD attrs = GetFileAttributesA(target.c_str());
    return attrs != INVALID_FILE_ATTRIBUTES && !(attrs & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
}

// Runs `attempt` (0 or an error) until it succeeds, fails for another
// reason than a brief lock, or has waited about two seconds.
template <class Attempt>
DWORD retryWhileLocked(const std::string& target, Attempt attempt)
{
    DWORD waited = 0;
    for (DWORD pause = 10;; pause *= 2) {
        const DWORD err = attempt();
        if (!err || !briefLock(err, target) || waited >= 2000)
            return err;
        Sleep(pause);
        waited += pause;
    }
}

// The folder refuses new files: write over the old bytes, cut the file to
// the new length and flush it. Not atomic, but the only way left.
bool writeInPlace(const std::string& target, const std::string& bytes, std::string* why)
{
    Handle h(CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.ok())
        return fail(why, GetLastError());
    if (DWORD err = writeAll(h.h, bytes))
        return fail(why, err);
    if (!SetEndOfFile(h.h) || !FlushFileBuffers(h.h))
        return fail(why, GetLastError());
    return true;
}

} // namespace

bool makeDirectory(const std::string& path)
{
    return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

bool readRegularFile(const std::string& path, FileBytes& out, size_t largest)
{
    DWORD attrs = GetFileAttributesA(path.c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES || (attrs & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    Handle h(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Devices ("CON", "NUL") and pipes are not files.
    if (!h.ok() || GetFileType(h.h) != FILE_TYPE_DISK)
        return false;

    // The size is only a hint: the file may grow or shrink while we read.
    LARGE_INTEGER size{};
    size_t capacity = 4096;
    if (GetFileSizeEx(h.h, &size) && static_cast<unsigned long long>(size.QuadPart) > largest)
        return false;
    if (size.QuadPart > 0)
        capacity = static_cast<size_t>(size.QuadPart) + 1;
    out.data.reset(new char[capacity]);
    out.size = 0;
    for (;;) {
        size_t room = capacity - out.size;
        DWORD want = room > 0x40000000 ? 0x40000000 : static_cast<DWORD>(room);
        DWORD got = 0;
        if (!ReadFile(h.h, out.data.get() + out.size, want, &got, nullptr))
            return false;
        if (got == 0)
            return true;
        out.size += got;
        if (out.size > largest)
            return false;
        if (out.size == capacity) {
            std::unique_ptr<char[]> bigger(new char[capacity * 2]);
            std::memcpy(bigger.get(), out.data.get(), out.size);
            out.data = std::move(bigger);
            capacity *= 2;
        }
    }
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string* why, Sharing)
{
    DWORD attrs = GetFileAttributesA(path.c_str());
    bool exists = attrs != INVALID_FILE_ATTRIBUTES;
    if (exists && (attrs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return fail(why, ERROR_ACCESS_DENIED);

    std::string::size_type slash = path.find_last_of("\\/");
    std::string prefix = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "~" +
                         (slash == std::string::npos ? path : path.substr(slash + 1)) + ".";
    static std::mt19937 rng(std::random_device{}());

    // The new file is deleted when its handle closes, however the program
    // ends, until the moment it is moved over the old one.
    Handle tmp(INVALID_HANDLE_VALUE);
    std::string tmpName;
    DWORD err = 0;
    for (int tries = 0; !tmp.ok() && tries < 100; ++tries) {
        tmpName = prefix + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(rng()) + ".tmp";
        tmp.h = CreateFileA(tmpName.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
        err = tmp.ok() ? 0 : GetLastError();
        if (err && err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS)
            break;
    }
    if (!tmp.ok()) {
        if (err == ERROR_ACCESS_DENIED && exists)
            return writeInPlace(path, bytes, why); // a folder we may not add to
        return fail(why, err);
    }
    if (!markForDeletion(tmp.h, true))
        return fail(why, GetLastError());

    err = writeAll(tmp.h, bytes);
    // ReplaceFile is avoided on purpose: Wine implements it by deleting the
    // original first. A flushed file moved over the old one is atomic.
    if (!err && !FlushFileBuffers(tmp.h))
        err = GetLastError();
    if (err)
        return fail(why, err); // closing the handle deletes the new file

    // Between tries the file is marked for deletion again, so that even a
    // program killed while it waits leaves nothing.
    err = retryWhileLocked(path, [&]() -> DWORD {
        if (!markForDeletion(tmp.h, false))
            return GetLastError();
        const DWORD renamed = renameOpenFile(tmp.h, path);
        if (renamed)
            markForDeletion(tmp.h, true);
        return renamed;
    });
    if (!err)
        return true;
    if (err != ERROR_INVALID_PARAMETER && err != ERROR_NOT_SUPPORTED && err != ERROR_INVALID_FUNCTION &&
        err != ERROR_CALL_NOT_IMPLEMENTED)
        return fail(why, err);

    // No rename through the handle here: close it with a name and move that.
    if (!markForDeletion(tmp.h, false))
        return fail(why, GetLastError());
    CloseHandle(tmp.h);
    tmp.h = INVALID_HANDLE_VALUE;
    err = retryWhileLocked(path, [&]() -> DWORD {
        return MoveFileExA(tmpName.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                   ? 0
                   : GetLastError();
    });
    if (!err)
        return true;
    DeleteFileA(tmpName.c_str());
    return fail(why, err);
}

} // namespace platform
