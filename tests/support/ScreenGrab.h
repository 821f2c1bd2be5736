#pragma once

#include "support/GuiTest.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>
#ifdef __WXGTK__
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif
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

// Whether the windows are clients of a Wayland compositor, which alone
// knows where they are and what the screen shows.
inline bool onWayland()
{
#if defined(__WXGTK__) && defined(GDK_WINDOWING_WAYLAND)
    return GDK_IS_WAYLAND_DISPLAY(gdk_display_get_default());
#else
    return false;
#endif
}

#ifdef __WXGTK__
// What the top-level `window` draws in `area` of its client area, in the
// screen's pixels.
inline wxImage drawnByWindow(wxWindow* window, const wxRect& area)
{
    GtkWidget* top = window->m_widget;
    const int scale = gtk_widget_get_scale_factor(top);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(window->m_wxwindow, top, 0, 0, &x, &y);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width * scale, area.height * scale);
    cairo_surface_set_device_scale(surface, scale, scale);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -x - area.x, -y - area.y);
    gtk_widget_draw(top, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    wxImage image(area.width * scale, area.height * scale);
    const unsigned char* row = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int j = 0; j < image.GetHeight(); ++j, row += stride)
        for (int i = 0; i < image.GetWidth(); ++i) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + 4 * i, 4);
            image.SetRGB(i, j, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    cairo_surface_destroy(surface);
    return image;
}
#endif

// What the screen shows in `area` of the window's client area, in the
// screen's own pixels.
inline wxImage grab(wxWindow* window, wxRect area)
{
    for (int i = 0; i < 5; ++i) {
        handleEvents();
        wxMilliSleep(60);
    }
#ifdef __WXGTK__
    // A Wayland client cannot read the screen: the window draws itself, at
    // the screen's scale, as it draws for the compositor.
    if (onWayland())
        return drawnByWindow(window, area);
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
