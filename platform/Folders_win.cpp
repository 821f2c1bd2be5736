#include "platform/Folders.h"

#include "platform/Closing_win.h"

#include <windows.h>

#include <vector>

namespace platform {

namespace {

// The ANSI spelling of `path`, or empty when the code page cannot spell it.
std::string ansi(const std::wstring& path)
{
    if (path.empty())
        return std::string();
    BOOL lossy = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, nullptr, 0, nullptr, &lossy);
    if (n <= 0 || lossy)
        return std::string();
    std::vector<char> out(static_cast<size_t>(n));
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, out.data(), n, nullptr, nullptr);
    return std::string(out.data());
}

// `path` with the short names of its folders that exist: a name outside
// the ANSI code page still has an ANSI short name. What does not exist
// yet keeps its own name.
std::wstring shortened(const std::wstring& path)
{
    const DWORD n = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (n > 0) {
        std::vector<wchar_t> out(n);
        if (GetShortPathNameW(path.c_str(), out.data(), n) > 0)
            return out.data();
    }
    const size_t cut = path.find_last_of(L"\\/");
    if (cut == std::wstring::npos || cut == 0)
        return path;
    return shortened(path.substr(0, cut)) + path.substr(cut);
}

std::string utf8(const std::wstring& wide)
{
    return wxString(wide).utf8_string();
}

template <class Wanted>
bool readFolder(const std::wstring& folder, FolderListing& listing, const Wanted& wanted)
{
    // Opened as a folder, for its identity; a link or junction is followed.
    Handle h(CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!h.ok() || !GetFileInformationByHandle(h.h, &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    listing.id = {info.dwVolumeSerialNumber,
                  (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    if (!wanted(listing.id))
        return false;
    listing.entries.clear();
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                     nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        listing.entries.push_back({utf8(name), folder, !folder && !(found.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}

void walkFrom(const std::wstring& folder, int depth, std::map<FolderId, int>& depthLeft,
              const FolderWalk::Visit& visit)
{
    const auto wanted = [&](const FolderId& id) {
        auto [known, fresh] = depthLeft.emplace(id, depth);
        if (!fresh && known->second >= depth)
            return false;
        known->second = depth;
        return true;
    };
    FolderListing listing;
    if (!readFolder(folder, listing, wanted) || !visit(utf8(folder), listing) || depth <= 0)
        return;
    for (const FolderEntry& e : listing.entries)
        if (e.folder)
            walkFrom(folder + L"\\" + wxString::FromUTF8(e.name).ToStdWstring(), depth - 1, depthLeft, visit);
}

} // namespace

bool listFolder(const wxString& path, FolderListing& listing)
{
    return readFolder(path.ToStdWstring(), listing, [](const FolderId&) { return true; });
}

void FolderWalk::walk(const wxString& root, int depth, const Visit& visit)
{
    walkFrom(root.ToStdWstring(), depth, m_depthLeft, visit);
}

std::string filePath(const wxString& path)
{
    const std::wstring wide = path.ToStdWstring();
    const std::string spelt = ansi(wide);
    if (!spelt.empty() || wide.empty())
        return spelt;
    const std::string shortName = ansi(shortened(wide));
    // Unspellable either way: the best the code page has, which the file
    // functions then fail to open, and say so.
    return shortName.empty() ? std::string(path.mb_str(wxConvLibc)) : shortName;
}

wxString fromFileSystem(const std::string& spelt)
{
    // Names in listings are spelt in UTF-8 here, as Steam spells its paths.
    return wxString::FromUTF8(spelt.data(), spelt.size());
}

wxString readablePath(const wxString& path)
{
    return path;
}

} // namespace platform
