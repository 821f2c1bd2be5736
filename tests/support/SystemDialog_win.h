#pragma once

#include <windows.h>

#include <cwchar>

// The first visible window of this thread in Windows' own dialog class: a
// message box, or the system's folder chooser, which are no windows of the
// toolkit's. Null when none shows.
inline HWND visibleSystemDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM out) -> BOOL {
            wchar_t cls[16] = {};
            GetClassNameW(hwnd, cls, 16);
            if (IsWindowVisible(hwnd) && std::wcscmp(cls, L"#32770") == 0) {
                *reinterpret_cast<HWND*>(out) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}
