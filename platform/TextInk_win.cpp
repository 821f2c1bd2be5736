#include "platform/TextInk.h"

#include <wx/window.h>
#include <windows.h>

namespace platform {

bool inkMayLeaveExtent(const wxWindow* window, const wxString& text)
{
    if (text.empty())
        return false;
    // The window's own font handle, at the window's DPI.
    HWND hwnd = static_cast<HWND>(window->GetHWND());
    HDC hdc = ::GetDC(hwnd);
    HGDIOBJ before = ::SelectObject(hdc, static_cast<HFONT>(window->GetFont().GetHFONT()));
    TEXTMETRICW line;
    bool may = !::GetTextMetricsW(hdc, &line);
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    const std::wstring chars = text.ToStdWstring();
    for (size_t i = 0; i < chars.size() && !may; ++i) {
        GLYPHMETRICS glyph;
        if (::GetGlyphOutlineW(hdc, chars[i], GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR) {
            may = true;
            break;
        }
        // Above or below the line, or, for the last letter, past its advance.
        const int below = static_cast<int>(glyph.gmBlackBoxY) - glyph.gmptGlyphOrigin.y;
        may = glyph.gmptGlyphOrigin.y > line.tmAscent || below > line.tmDescent ||
              (i + 1 == chars.size() &&
               glyph.gmptGlyphOrigin.x + static_cast<int>(glyph.gmBlackBoxX) > glyph.gmCellIncX);
    }
    ::SelectObject(hdc, before);
    ::ReleaseDC(hwnd, hdc);
    return may;
}

} // namespace platform
