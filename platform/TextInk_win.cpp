#include "platform/TextInk.h"

#include <algorithm>
#include <windows.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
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
    wxBitmap picture(width, height, 24);
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    for (size_t i = 0; i < texts.size(); ++i) {
        // A memory DC draws a font at the system's DPI; a window of another
        // DPI draws it larger or smaller. Draw at the window's size.
        const wxFont font = texts[i].window->GetFont();
        dc.SetFont(font);
        const int measured = dc.GetTextExtent(texts[i].text).x;
        if (measured > 0 && measured != texts[i].extent.x)
            dc.SetFont(font.Scaled(static_cast<float>(texts[i].extent.x) / measured));
        dc.DrawText(texts[i].text, texts[i].pad, tops[i] + texts[i].pad);
    }
    dc.SelectObject(wxNullBitmap);
    const wxImage image = picture.ConvertToImage();
    std::vector<wxImage> pictures;
    for (size_t i = 0; i < texts.size(); ++i)
        pictures.push_back(image.GetSubImage(wxRect(0, tops[i], width, texts[i].extent.y + 2 * texts[i].pad)));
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
