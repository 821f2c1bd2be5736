#pragma once

#include "support/GuiTest.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

// The tests run outside the event loop. wxMSW hands input and paint
// messages to a window only from an active loop, so one is made active
// while they are handled.
inline void handleEvents()
{
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    flushEvents();
}

// What the screen shows in `area` of the window's client area, in the
// screen's own pixels.
inline wxImage grab(wxWindow* window, wxRect area)
{
    for (int i = 0; i < 5; ++i) {
        handleEvents();
        wxMilliSleep(60);
    }
#ifdef __WXGTK__
    // A copy through wxScreenDC misses the ring that the X server shows;
    // read the server's pixels.
    area.SetPosition(window->ClientToScreen(area.GetPosition()));
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y, area.width,
                                                   area.height);
    // In the screen's pixels, which GDK_SCALE makes more than the window's.
    const int width = gdk_pixbuf_get_width(pixels), height = gdk_pixbuf_get_height(pixels);
    wxImage image(width, height);
    const int stride = gdk_pixbuf_get_rowstride(pixels), channels = gdk_pixbuf_get_n_channels(pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const guchar* p = gdk_pixbuf_get_pixels(pixels) + y * stride + x * channels;
            image.SetRGB(x, y, p[0], p[1], p[2]);
        }
    g_object_unref(pixels);
    return image;
#else
    // What the window shows, read from the window itself: Wine's copy of
    // the whole screen is not always up to date.
    wxBitmap shot(area.GetSize());
    wxMemoryDC into(shot);
    wxClientDC screen(window);
    into.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    into.SelectObject(wxNullBitmap);
    return shot.ConvertToImage();
#endif
}


// WCAG's contrast ratio of two colours.
inline double contrast(const unsigned char* a, const unsigned char* b)
{
    auto luminance = [](const unsigned char* rgb) {
        double sum = 0;
        const double weight[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double c = rgb[i] / 255.0;
            sum += weight[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How much `count` pixels of `after` stand out at least from the same
// pixels of `before`: the contrast of the count-th most changed one (1 when
// fewer change at all).
inline double contrastOfStrongest(const wxImage& before, const wxImage& after, size_t count)
{
    std::vector<double> ratios;
    const size_t pixels = static_cast<size_t>(after.GetWidth()) * after.GetHeight();
    for (size_t i = 0; i < pixels && before.GetSize() == after.GetSize(); ++i)
        ratios.push_back(contrast(before.GetData() + 3 * i, after.GetData() + 3 * i));
    if (count == 0 || ratios.size() < count)
        return 1;
    std::nth_element(ratios.begin(), ratios.begin() + (count - 1), ratios.end(), std::greater<double>());
    return ratios[count - 1];
}
