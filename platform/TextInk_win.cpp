#include "platform/TextInk.h"

#include <algorithm>
#include <windows.h>
#include <wx/dcclient.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace platform {

std::vector<TextMeasure> measureTexts(const std::vector<TextToMeasure>& texts)
{
    // GDI under Wine draws some faces' letters (the small bitmaps of its
    // Tahoma, a stand-in for a missing face) wider than it measures them,
    // a pixel here and there along a line, and its metrics do not say so:
    // only drawing tells.
    std::vector<TextMeasure> measures;
    if (texts.empty())
        return measures;
    // Through one DC of the top-level window: a window measures each text
    // through a DC of its own, and Wine's server makes and drops each one.
    // Child windows have their top-level window's DPI.
    wxClientDC dc(wxGetTopLevelParent(const_cast<wxWindow*>(texts.front().window)));
    for (const TextToMeasure& text : texts) {
        wxSize extent;
        dc.GetTextExtent(text.text, &extent.x, &extent.y, nullptr, nullptr, &text.font);
        measures.push_back({extent, true});
    }
    return measures;
}

void drawTextsAhead(const wxWindow*, const std::vector<TextAhead>&)
{
    // A memory DC draws on the main thread only; drawTexts draws them all
    // in one picture when asked.
}

std::vector<wxImage> drawTexts(const std::vector<TextToDraw>& texts)
{
    // Every text is drawn, so all go in one picture, each in a band of its
    // own, and the picture is read back once.
    std::vector<int> tops;
    int width = 1, height = 0;
    for (const TextToDraw& text : texts) {
        tops.push_back(height);
        width = std::max(width, text.extent.x + 2 * text.pad);
        height += text.extent.y + 2 * text.pad;
    }
    if (texts.empty())
        return {};
    // Drawn as a static control draws its text, not through a wxMemoryDC:
    // the control's own font through DrawText, on a picture made like its
    // screen. Under Wine at another DPI a memory DC's letters end short of
    // what the window shows.
    auto* first = static_cast<HWND>(texts.front().window->GetHandle());
    HDC screen = GetDC(first);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(first, screen);
    const HGDIOBJ plain = SelectObject(dc, picture);
    const HGDIOBJ plainFont = GetCurrentObject(dc, OBJ_FONT);
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < texts.size(); ++i) {
        const TextToDraw& text = texts[i];
        auto* hwnd = static_cast<HWND>(text.window->GetHandle());
        auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
        SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
        UINT format = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOCLIP;
        if (GetWindowLongW(hwnd, GWL_STYLE) & SS_NOPREFIX)
            format |= DT_NOPREFIX;
        // As wide as the picture: a line as long as its box does not wrap.
        RECT line{text.pad, tops[i] + text.pad, width, tops[i] + text.pad + text.extent.y};
        DrawTextW(dc, text.text.wc_str(), -1, &line, format);
    }
    GdiFlush();
    std::vector<wxImage> pictures;
    const auto* pixels = static_cast<const unsigned char*>(bits);
    for (size_t i = 0; i < texts.size(); ++i) {
        const int rows = texts[i].extent.y + 2 * texts[i].pad;
        wxImage image(width, rows, false);
        unsigned char* rgb = image.GetData();
        for (int y = 0; y < rows; ++y) {
            const unsigned char* bgrx = pixels + 4 * static_cast<size_t>(tops[i] + y) * width;
            for (int x = 0; x < width; ++x, bgrx += 4, rgb += 3) {
                rgb[0] = bgrx[2];
                rgb[1] = bgrx[1];
                rgb[2] = bgrx[0];
            }
        }
        pictures.push_back(image);
    }
    SelectObject(dc, plainFont);
    SelectObject(dc, plain);
    DeleteObject(picture);
    DeleteDC(dc);
    return pictures;
}

wxRect textBox(wxWindow* text, wxPoint place, wxSize extent, wxSize size, wxSize before)
{
    const int left = before.x;
    // A static text draws from its box's left edge, with no padding to ask
    // for; centred, it draws in the middle of its box. So a text with ink
    // left of its start is centred in a box with as much room either side
    // of its extent, which holds the ink past its end too. (Marks over
    // capitals stay within GDI's line.) Set on the control itself: the
    // text is still one the program aligns left.
    auto* hwnd = static_cast<HWND>(text->GetHandle());
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    const LONG own = text->HasFlag(wxALIGN_CENTRE_HORIZONTAL) ? SS_CENTER
                     : text->HasFlag(wxALIGN_RIGHT)             ? SS_RIGHT
                                                                 : SS_LEFT;
    const LONG wanted = (style & ~SS_TYPEMASK) | (left ? SS_CENTER : own);
    if (wanted != style) {
        SetWindowLongW(hwnd, GWL_STYLE, wanted);
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    if (!left)
        return wxRect(place, size);
    const int side = std::max(left, size.x - extent.x);
    return wxRect(place.x - side, place.y, extent.x + 2 * side, size.y);
}

} // namespace platform
