#pragma once

#include "dialogs/ControlTable.h"
#include "support/ScreenGrab.h"

#include <gtest/gtest.h>
#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

// How much larger than designed the test run's text is meant to come out:
// 1 unless QUILLION_TEST_TEXT_SCALE says otherwise (the runs at 125 %, 150 %
// and 200 %), or 0 for "any" (another face: only "at least 1" is known).
inline double expectedTextScale()
{
    const char* value = std::getenv("QUILLION_TEST_TEXT_SCALE");
    return value ? std::atof(value) : 1.0;
}

// The scale a dialog laid itself out with, checked against the text scale
// that the run set up: across it follows the letters' width, down the
// height of a line, which grows in whole pixels and so a little less.
inline LayoutScale checkedLayoutScale(wxWindow* dlg)
{
    const LayoutScale scale = measureLayoutScale(dlg);
    EXPECT_GE(scale.x, 1.0);
    EXPECT_GE(scale.y, 1.0);
    if (const double expected = expectedTextScale()) {
        EXPECT_NEAR(scale.x, expected, 0.06 * expected);
        EXPECT_GE(scale.y, 0.85 * expected);
        EXPECT_LE(scale.y, 1.06 * expected);
    }
    return scale;
}

// As when the window moves to a monitor of `factor` times the DPI: the
// toolkit gives every control its font for that DPI, then tells the window.
inline void changeDpi(wxWindow* dlg, float factor)
{
    for (wxWindow* w : dlg->GetChildren())
        w->SetFont(w->GetFont().Scaled(factor));
    const wxSize dpi = dlg->GetDPI();
    wxDPIChangedEvent event(dpi, wxSize(std::lround(dpi.x * factor), std::lround(dpi.y * factor)));
    event.SetEventObject(dlg);
    dlg->ProcessWindowEvent(event);
    flushEvents();
}

// A number of the design, at the dialog's scale.
inline int scaled(int designed, double scale)
{
    return static_cast<int>(std::lround(designed * scale));
}

inline bool isKind(wxWindow* w, Kind kind)
{
    switch (kind) {
    case Kind::CheckBox: return dynamic_cast<wxCheckBox*>(w) != nullptr;
    case Kind::StaticText: return dynamic_cast<wxStaticText*>(w) != nullptr;
    case Kind::StaticLine: return dynamic_cast<wxStaticLine*>(w) != nullptr;
    case Kind::StaticBox: return dynamic_cast<wxStaticBox*>(w) != nullptr;
    case Kind::Button: return dynamic_cast<wxButton*>(w) != nullptr;
    case Kind::Choice: return dynamic_cast<wxChoice*>(w) != nullptr;
    }
    return false;
}

// Where a control stands: a static text where its text starts, which may
// be inside its box.
inline wxPoint placeOf(wxWindow* w)
{
    return w->GetPosition() + textInset(w);
}

// The dialog's controls, in the order they were made, against the table it
// was built from, every position and size grown by the dialog's scale.
template <size_t N>
void expectControlsMatch(wxWindow* dlg, const std::array<wxWindow*, N>& controls, const ControlSpec (&table)[N],
                         const LayoutScale& scale)
{
    ASSERT_EQ(dlg->GetChildren().size(), N);
    size_t i = 0;
    for (wxWindow* w : controls) {
        EXPECT_EQ(w->GetParent(), dlg);
        const ControlSpec& spec = table[i++];
        SCOPED_TRACE("control " + std::to_string(i) + " " + spec.name);
        EXPECT_TRUE(isKind(w, spec.kind));
        EXPECT_EQ(w->GetId(), spec.id);
        EXPECT_EQ(w->GetName(), spec.name);
        // Texts that the dialog sets after creation have no label in the table.
        bool setLater = spec.kind == Kind::StaticText && !spec.label[0];
        if (spec.kind != Kind::Choice && spec.kind != Kind::StaticLine && !setLater) {
            EXPECT_EQ(w->GetLabel(), spec.label);
        }
        EXPECT_EQ(placeOf(w), scale.apply(spec.pos));
        if (spec.size.x > 0) {
            EXPECT_EQ(w->GetSize().x, scaled(spec.size.x, scale.x));
        }
        if (spec.size.y > 0 && spec.kind == Kind::Choice) {
            // Windows gives a choice the height its font needs, whatever we ask.
            EXPECT_LE(w->GetSize().y, scaled(spec.size.y, scale.y));
        } else if (spec.size.y > 0) {
            EXPECT_EQ(w->GetSize().y, scaled(spec.size.y, scale.y));
        }
        // Flags the toolkit adds by itself are not ours to compare.
        const long added = wxTAB_TRAVERSAL | wxBORDER_MASK | wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE |
                           wxWANTS_CHARS | (spec.kind == Kind::CheckBox ? wxCHK_2STATE : 0);
        EXPECT_EQ(w->GetWindowStyleFlag() & ~added, spec.style);
        const wxFont font = w->GetFont();
        EXPECT_EQ(font.GetFaceName(), spec.font.face);
        EXPECT_EQ(font.GetPointSize(), spec.font.points);
        EXPECT_EQ(font.GetWeight(), spec.font.weight);
        EXPECT_EQ(font.GetStyle(), spec.font.style);
        EXPECT_EQ(font.GetUnderlined(), spec.font.underlined);
    }
}

// The dialog's controls where the design puts them at `scale`, grown where
// longer labels need room: each as far down and as high as designed, moved
// right and widened but never left or narrower, and in the design's order
// across: what starts left of another in the design has moved no further.
template <size_t N>
void expectGrownFromDesign(const std::array<wxWindow*, N>& controls, const ControlSpec (&table)[N],
                           const LayoutScale& scale)
{
    std::array<int, N> moved{};
    for (size_t i = 0; i < N; ++i) {
        const ControlSpec& spec = table[i];
        wxWindow* w = controls[i];
        SCOPED_TRACE("control " + std::to_string(i + 1) + " " + spec.name);
        const wxPoint designed = scale.apply(spec.pos);
        EXPECT_EQ(placeOf(w).y, designed.y);
        moved[i] = placeOf(w).x - designed.x;
        // A part of a sentence follows the part before it, which may have
        // come out shorter.
        if (spec.follows)
            continue;
        EXPECT_GE(moved[i], 0);
        if (spec.size.x > 0) {
            EXPECT_GE(w->GetSize().x, scaled(spec.size.x, scale.x));
        }
        if (spec.size.y > 0 && spec.kind != Kind::Choice) {
            EXPECT_EQ(w->GetSize().y, scaled(spec.size.y, scale.y));
        }
    }
    for (size_t a = 0; a < N; ++a)
        for (size_t b = 0; b < N; ++b)
            if (table[a].pos.x < table[b].pos.x && !table[a].follows && !table[b].follows) {
                EXPECT_LE(moved[a], moved[b]) << table[a].name << " moved further than " << table[b].name;
            }
}

#ifdef __WXMSW__
// A text as a control of Windows draws it: the control's own font through
// DrawText, in `colour` on `background`, unclipped, from (pad, pad), in a
// picture made from the control's DC. wx drawing the window's font into a
// plain memory DC matched the screen only at 96 DPI: under Wine at 144 a
// long line's letters ended short of the screen's.
inline wxImage pictureOfText(const wxWindow* control, const wxString& text, const wxColour& colour,
                             const wxColour& background, int* pad)
{
    auto* hwnd = static_cast<HWND>(control->GetHandle());
    auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    UINT format = DT_LEFT | DT_EXPANDTABS | DT_NOCLIP;
    if (dynamic_cast<const wxStaticText*>(control) && (GetWindowLongW(hwnd, GWL_STYLE) & SS_NOPREFIX))
        format |= DT_NOPREFIX;
    wxClientDC screen(const_cast<wxWindow*>(control));
    wxMemoryDC dc(&screen);
    auto* hdc = static_cast<HDC>(dc.GetHDC());
    const HGDIOBJ plainFont = SelectObject(hdc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    RECT line{0, 0, 0, 0};
    DrawTextW(hdc, text.wc_str(), -1, &line, format | DT_CALCRECT);
    *pad = line.bottom; // room for what falls outside the line
    wxBitmap picture(line.right + 2 * *pad, line.bottom + 2 * *pad, 24);
    dc.SelectObject(picture);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    SetTextColor(hdc, RGB(colour.Red(), colour.Green(), colour.Blue()));
    SetBkMode(hdc, TRANSPARENT);
    RECT at{*pad, *pad, *pad + line.right, *pad + line.bottom};
    DrawTextW(hdc, text.wc_str(), -1, &at, format);
    SelectObject(hdc, plainFont);
    dc.SelectObject(wxNullBitmap);
    return picture.ConvertToImage();
}
#endif

// Where the text's pixels fall when drawn at (0, 0): the text's box is not
// enough, since on Windows an auto-sized text is one pixel larger than its
// lines and lines of the designed layout are closer together than that.
// `zoom` draws it as the screen does at that many pixels a pixel. On
// Windows it is drawn as the control `in` draws, in its own font.
inline wxRect inkOfText(const wxString& text, wxFont font, const wxWindow* in, int zoom = 1)
{
#ifdef __WXMSW__
    (void)font;
    (void)zoom; // Windows draws a window pixel as a screen pixel
    int pad = 0;
    const wxImage picture = pictureOfText(in, text, *wxBLACK, *wxWHITE, &pad);
    wxRect ink = inkIn(picture, wxRect(picture.GetSize()));
    if (!ink.IsEmpty())
        ink.Offset(-pad, -pad);
    return ink;
#else
    wxMemoryDC dc;
    dc.SetFont(font);
    // Drawn at the size the window measures, `zoom` times over.
    const int there = dc.GetTextExtent(text).x, here = zoom * in->GetTextExtent(text).x;
    if (there > 0 && there != here) {
        font = font.Scaled(static_cast<float>(here) / there);
        dc.SetFont(font);
    }
    const wxSize extent = dc.GetTextExtent(text);
    const int pad = extent.y; // room for italic overhang on either side
    wxBitmap bitmap(extent.x + 2 * pad, extent.y + 2 * pad, 24);
    dc.SelectObject(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, pad, pad);
    dc.SelectObject(wxNullBitmap);
    wxRect ink = inkIn(bitmap.ConvertToImage(), wxRect(bitmap.GetSize()));
    if (!ink.IsEmpty())
        ink.Offset(-pad, -pad);
    return ink;
#endif
}

#ifdef __WXGTK__
// Where a GTK label puts its pixels at `zoom` screen pixels a pixel, from
// where its layout starts: a layout of its (by default its own) drawn
// unclipped as the label draws it, with the screen's font options, in the label's colour on the window's
// `background` (an edge pixel half covered is half dark in black on white
// but lighter between a theme's grey and off-white). A memory DC shares
// neither: it hints otherwise, and at GDK_SCALE=2 lays the text out at twice
// the size rather than drawing the one-pixel layout twice as large.
inline wxImage pictureOfLayout(GtkWidget* label, PangoLayout* layout, int zoom, const wxColour& background, int* pad)
{
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    *pad = logical.height; // room for what falls outside the line
    const wxSize size((logical.width + 2 * *pad) * zoom, (logical.height + 2 * *pad) * zoom);
    // A surface like the window's own carries the screen's font options.
    cairo_surface_t* drawn = gdk_window_create_similar_surface(gtk_widget_get_window(label), CAIRO_CONTENT_COLOR,
                                                               size.x / zoom, size.y / zoom);
    cairo_t* cr = cairo_create(drawn);
    cairo_set_source_rgb(cr, background.Red() / 255.0, background.Green() / 255.0, background.Blue() / 255.0);
    cairo_paint(cr);
    GdkRGBA colour;
    GtkStyleContext* style = gtk_widget_get_style_context(label);
    gtk_style_context_get_color(style, gtk_style_context_get_state(style), &colour);
    gdk_cairo_set_source_rgba(cr, &colour);
    cairo_move_to(cr, *pad, *pad);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
    cairo_surface_set_device_scale(surface, zoom, zoom);
    cr = cairo_create(surface);
    cairo_set_source_surface(cr, drawn, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(drawn);
    cairo_surface_flush(surface);
    wxImage picture(size);
    const unsigned char* row = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size.y; ++y, row += stride)
        for (int x = 0; x < size.x; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + 4 * x, 4);
            picture.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    cairo_surface_destroy(surface);
    return picture;
}

inline wxImage pictureOfLabel(GtkWidget* label, int zoom, const wxColour& background, int* pad)
{
    return pictureOfLayout(label, gtk_label_get_layout(GTK_LABEL(label)), zoom, background, pad);
}

inline wxRect inkOfLabel(GtkWidget* label, int zoom, const wxColour& background)
{
    int pad = 0;
    const wxImage picture = pictureOfLabel(label, zoom, background, &pad);
    wxRect ink = inkIn(picture, wxRect(picture.GetSize()));
    if (!ink.IsEmpty())
        ink.Offset(-pad * zoom, -pad * zoom);
    return ink;
}
#endif

// A picture's colour at `at`: a window's background where nothing is drawn.
inline wxColour colourAt(const wxImage& picture, wxPoint at)
{
    return wxColour(picture.GetRed(at.x, at.y), picture.GetGreen(at.x, at.y), picture.GetBlue(at.x, at.y));
}

// Every pixel in `area` that a text changes from `background` at all,
// however faint: where a text is cut, its faint edge goes first.
inline wxRect marksIn(const wxImage& picture, const wxRect& area, const wxColour& background)
{
    int left = area.GetRight() + 1, top = area.GetBottom() + 1, right = -1, bottom = -1;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x) {
            const int change = std::max({std::abs(picture.GetRed(x, y) - background.Red()),
                                         std::abs(picture.GetGreen(x, y) - background.Green()),
                                         std::abs(picture.GetBlue(x, y) - background.Blue())});
            if (change > 2) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    return right < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

// Where a frame's caption puts its pixels at `zoom` screen pixels a pixel:
// on GTK as its label draws it, on Windows as a picture does.
inline wxRect inkOfCaption(wxStaticBox* box, int zoom, const wxColour& background)
{
#ifdef __WXGTK__
    auto* frame = static_cast<GtkWidget*>(box->GetHandle());
    GtkWidget* label = GTK_IS_FRAME(frame) ? gtk_frame_get_label_widget(GTK_FRAME(frame)) : nullptr;
    if (label && GTK_IS_LABEL(label))
        return inkOfLabel(label, zoom, background);
#else
    (void)background;
#endif
    return inkOfText(box->GetLabel(), box->GetFont(), box, zoom);
}

// The rows of the window that a frame's caption is drawn in, from the
// frame's top: a line of text, and on GTK as far down as its label and the
// ink it may draw below its line reach.
inline wxRect captionBand(wxStaticBox* box)
{
    const wxRect r = box->GetRect();
    int height = box->GetTextExtent(box->GetLabel()).y + 1;
#ifdef __WXGTK__
    auto* frame = static_cast<GtkWidget*>(box->GetHandle());
    GtkWidget* label = GTK_IS_FRAME(frame) ? gtk_frame_get_label_widget(GTK_FRAME(frame)) : nullptr;
    int top = 0;
    if (label && GTK_IS_LABEL(label) && gtk_widget_translate_coordinates(label, frame, 0, 0, nullptr, &top)) {
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(gtk_label_get_layout(GTK_LABEL(label)), &ink, &logical);
        const int below = std::max(0, ink.y + ink.height - (logical.y + logical.height));
        height = std::max(height, top + gtk_widget_get_allocated_height(label) + below + 1);
    }
#endif
    return wxRect(r.x, r.y, r.width, height);
}

// Where a static text's text starts in its box: at its corner or past the
// room given before it, or centred in a fixed box.
inline wxPoint textOffset(wxWindow* text)
{
    if (!text->HasFlag(wxST_NO_AUTORESIZE))
        return textInset(text);
    const wxSize extent = text->GetTextExtent(text->GetLabel());
    const wxSize box = text->GetSize();
#ifdef __WXMSW__
    const int top = 0; // Windows draws a centred text at the top of its box
#else
    const int top = (box.y - extent.y) / 2;
#endif
    return wxPoint((box.x - extent.x) / 2, top);
}

// What a control covers on screen: a static text the pixels of its text,
// anything else what the toolkit really gave it (which must be no more than
// we asked for).
inline wxRect screenRect(wxWindow* w)
{
    if (dynamic_cast<wxStaticText*>(w)) {
        const wxString label = w->GetLabel();
        wxRect ink = inkOfText(label, w->GetFont(), w);
        EXPECT_TRUE(label.empty() || !ink.IsEmpty()) << w->GetName() << " shows nothing";
        if (!w->HasFlag(wxST_NO_AUTORESIZE)) {
            ink.Offset(w->GetPosition() + textOffset(w));
            return ink;
        }
        // Centred in a fixed box: the text itself must fit the box.
        wxSize text = w->GetTextExtent(label);
        wxRect box = w->GetRect();
        EXPECT_LE(text.x, box.width) << w->GetName();
        EXPECT_LE(text.y, box.height) << w->GetName();
        ink.Offset(box.GetPosition() + textOffset(w));
        return ink;
    }
#ifdef __WXGTK__
    GtkAllocation a;
    gtk_widget_get_allocation(static_cast<GtkWidget*>(w->GetHandle()), &a);
    EXPECT_LE(a.width, w->GetSize().x) << w->GetName();
    EXPECT_LE(a.height, w->GetSize().y) << w->GetName();
#endif
    return w->GetRect();
}

// Every static text's ink, drawn unclipped in its font, lies inside the box
// that the text has on screen: a text clipped by its own box shows
// crossing nothing else. A text that sizes itself also gets the room it
// measures, which the toolkit lays its text out in (Windows wraps a text
// in a narrower box).
template <size_t N>
void expectTextsHoldTheirInk(const std::array<wxWindow*, N>& made)
{
    for (wxWindow* w : made) {
        auto* text = dynamic_cast<wxStaticText*>(w);
        if (!text || text->GetLabel().empty())
            continue;
        const wxRect ink = inkOfText(text->GetLabel(), text->GetFont(), text);
        const wxSize box = text->GetSize();
        if (!text->HasFlag(wxST_NO_AUTORESIZE)) {
            const wxSize extent = text->GetTextExtent(text->GetLabel());
            EXPECT_TRUE(box.x >= extent.x && box.y >= extent.y)
                << text->GetName() << " \"" << text->GetLabel() << "\" measures " << extent.x << "x" << extent.y
                << " in a box of " << box.x << "x" << box.y;
        }
        const wxRect placed(ink.GetPosition() + textOffset(text), ink.GetSize());
        EXPECT_TRUE(wxRect(box).Contains(placed))
            << text->GetName() << " \"" << text->GetLabel() << "\" draws " << placed.x << ".." << placed.GetRight()
            << " across, " << placed.y << ".." << placed.GetBottom() << " down, in a box of " << box.x << "x"
            << box.y;
    }
}

// Every button's label, drawn unclipped in its font and centred, lies
// inside the button's border; every frame's caption shows on screen as
// many rows and columns of ink as it has drawn unclipped, read from the
// top of the frame down by a line of it.
template <size_t N>
void expectLabelsWhole(wxWindow* dlg, const std::array<wxWindow*, N>& made)
{
    const wxRect client(dlg->GetClientSize());
    const wxImage shot = grab(dlg, client);
    // Screen pixels per window pixel: 2 with GDK_SCALE=2.
    const int f = shot.GetWidth() / client.width;
    for (wxWindow* w : made) {
        const wxString label = w->GetLabel();
        if (label.empty() || !(dynamic_cast<wxButton*>(w) || dynamic_cast<wxStaticBox*>(w)))
            continue;
        const wxSize extent = w->GetTextExtent(label);
        const wxRect r = w->GetRect();
        if (dynamic_cast<wxButton*>(w)) {
            const wxRect ink = inkOfText(label, w->GetFont(), w);
            wxRect face(r.GetSize());
            face.Deflate(2);
            const wxRect placed(ink.GetPosition() + (r.GetSize() - extent) / 2, ink.GetSize());
            EXPECT_TRUE(face.Contains(placed)) << w->GetName() << " \"" << label << "\" draws " << placed.x << ".."
                                               << placed.GetRight() << " across, " << placed.y << ".."
                                               << placed.GetBottom() << " down, on a face of " << face.width << "x"
                                               << face.height;
            continue;
        }
        const wxRect band = captionBand(static_cast<wxStaticBox*>(w)).Intersect(client);
        const wxColour background = colourAt(shot, band.GetTopLeft() * f);
        const wxRect ink = inkOfCaption(static_cast<wxStaticBox*>(w), f, background);
        // A letter's bar may reach a screen pixel left of the frame (Ł's,
        // where a compositor's font options place it): read one either side.
        const wxRect read = wxRect(band).Inflate(1, 0).Intersect(client);
        const wxRect seen = inkIn(shot, wxRect(read.x * f, read.y * f, read.width * f, read.height * f));
        // The caption starts at a whole window pixel and its layout is drawn
        // here as GTK draws it, so the screen shows each column it draws:
        // none may be missing, at any scale.
        EXPECT_TRUE(seen.width >= ink.width && seen.height >= ink.height)
            << "the caption \"" << label << "\" shows " << seen.width << "x" << seen.height << " screen pixels of ink of "
            << ink.width << "x" << ink.height;
    }
}

// Every auto-sized static text shows on screen, read off the screen in its
// box, all the ink that it draws unclipped where the program means its text
// to start: no column or row cut by its box. The unclipped ink is drawn as
// the control itself draws, in its colour on the window's background: on
// GTK its label's layout with the screen's font options, which the
// program's own measure must agree with; on Windows its font through
// DrawText. On GTK the label really starts its text where the program
// records it (textInset), as its padding puts it.
template <size_t N>
void expectTextsShowWhole(wxWindow* dlg, const std::array<wxWindow*, N>& made)
{
    const wxRect client(dlg->GetClientSize());
    const wxImage shot = grab(dlg, client);
    const int f = shot.GetWidth() / client.width;
    for (wxWindow* w : made) {
        auto* text = dynamic_cast<wxStaticText*>(w);
        if (!text || text->GetLabel().empty() || text->HasFlag(wxST_NO_AUTORESIZE))
            continue;
        const wxRect box = text->GetRect().Intersect(client);
        const wxColour background = colourAt(shot, box.GetTopLeft() * f);
#ifdef __WXGTK__
        auto* label = static_cast<GtkWidget*>(text->GetHandle());
        GtkAllocation a;
        gtk_widget_get_allocation(label, &a);
        int x = 0, y = 0;
        gtk_label_get_layout_offsets(GTK_LABEL(label), &x, &y);
        const wxPoint start(x - a.x, y - a.y);
        EXPECT_EQ(start, textInset(text)) << text->GetName() << " \"" << text->GetLabel() << "\" starts its text at "
                                          << start.x << "," << start.y << " in its box, not at "
                                          << textInset(text).x << "," << textInset(text).y;
        int pad = 0;
        const wxImage drawn = pictureOfLabel(label, f, background, &pad);
        wxRect ink = marksIn(drawn, wxRect(drawn.GetSize()), background);
        ink.Offset(-pad * f, -pad * f);
#else
        const wxPoint start = textInset(text);
        int pad = 0;
        const wxImage drawn = pictureOfText(text, text->GetLabel(), text->GetForegroundColour(), background, &pad);
        wxRect ink = marksIn(drawn, wxRect(drawn.GetSize()), background);
        ink.Offset(-pad, -pad);
#endif
        const wxRect seen = marksIn(shot, wxRect(box.x * f, box.y * f, box.width * f, box.height * f), background);
        ink.Offset((text->GetPosition() + start) * f);

        // What the screen shows there may hold more: a neighbour's accent.
        EXPECT_TRUE(seen.Contains(ink)) << text->GetName() << " \"" << text->GetLabel() << "\" shows " << seen.x << ".."
                             << seen.GetRight() << " across, " << seen.y << ".." << seen.GetBottom()
                             << " down, of ink drawn at " << ink.x << ".." << ink.GetRight() << " across, " << ink.y
                             << ".." << ink.GetBottom() << " down (screen pixels)";
    }
}

// The window's client area on screen holds nothing of its content in its
// last row and column: what the window draws ends inside it.
inline void expectEdgesClear(wxWindow* dlg)
{
    const wxImage shot = grab(dlg, wxRect(dlg->GetClientSize()));
    const int width = shot.GetWidth(), height = shot.GetHeight();
    auto pixel = [&](int x, int y) { return shot.GetData() + 3 * (static_cast<size_t>(y) * width + x); };
    const unsigned char* corner = pixel(width - 1, height - 1);
    int marked = 0;
    for (int x = 0; x < width; ++x)
        marked += std::memcmp(pixel(x, height - 1), corner, 3) != 0;
    for (int y = 0; y < height; ++y)
        marked += std::memcmp(pixel(width - 1, y), corner, 3) != 0;
    EXPECT_EQ(marked, 0) << "pixels of the content in the client area's last row or column";
}

// No two controls overlap, every control keeps at least the designed right
// and bottom margins (`margins`, scaled, less a pixel of rounding) to the
// client area's edge, button labels fit their buttons, no separator line
// runs through a text, what a frame surrounds in the design stays inside
// it on screen, and frames apart in the design stay apart.
template <size_t N>
void expectNoOverlaps(wxWindow* dlg, const std::array<wxWindow*, N>& made, const ControlSpec (&table)[N],
                      wxSize margins, const LayoutScale& scale)
{
    std::vector<wxWindow*> controls, lines, frames;
    std::vector<const ControlSpec*> specs, frameSpecs;
    size_t i = 0;
    for (wxWindow* w : made) {
        const ControlSpec& spec = table[i++];
        if (dynamic_cast<wxStaticBox*>(w)) {
            frames.push_back(w);
            frameSpecs.push_back(&spec);
        } else if (dynamic_cast<wxStaticLine*>(w)) {
            lines.push_back(w);
        } else {
            controls.push_back(w);
            specs.push_back(&spec);
        }
    }
    const wxSize client = dlg->GetClientSize();
    // Less a pixel: positions, sizes and the client area round apart.
    const wxRect inside(0, 0, client.x - scaled(margins.x, scale.x) + 1, client.y - scaled(margins.y, scale.y) + 1);
    for (wxWindow* w : made) {
        const wxRect r = dynamic_cast<wxStaticText*>(w) ? w->GetRect() : screenRect(w);
        EXPECT_TRUE(inside.Contains(r)) << w->GetName() << " at " << r.x << "," << r.y << " " << r.width << "x"
                                        << r.height << " comes closer to the edge of the " << client.x << "x"
                                        << client.y << " client area than the design's margins";
    }
    for (size_t f = 0; f < frames.size(); ++f) {
        const wxRect designed(frameSpecs[f]->pos, frameSpecs[f]->size);
        for (size_t g = 0; g < frames.size(); ++g) {
            const wxRect other(frameSpecs[g]->pos, frameSpecs[g]->size);
            if (g > f && !designed.Intersects(other)) {
                // Less a pixel: frames that meet in the design round apart.
                EXPECT_FALSE(frames[f]->GetRect().Deflate(1).Intersects(frames[g]->GetRect()))
                    << "two frames apart in the design overlap, at " << frameSpecs[f]->pos.x << ","
                    << frameSpecs[f]->pos.y << " and " << frameSpecs[g]->pos.x << "," << frameSpecs[g]->pos.y;
            }
            if (g != f && other.Contains(designed.GetTopLeft()) && other.Contains(designed.GetBottomRight())) {
                EXPECT_TRUE(frames[g]->GetRect().Contains(frames[f]->GetRect()))
                    << "the frame at " << frameSpecs[f]->pos.x << "," << frameSpecs[f]->pos.y
                    << " crosses the frame around it";
            }
        }
    }
    std::vector<wxRect> rects;
    for (wxWindow* w : controls)
        rects.push_back(screenRect(w));
    for (size_t a = 0; a < controls.size(); ++a) {
        const wxString name = controls[a]->GetName();
        if (auto* button = dynamic_cast<wxButton*>(controls[a])) {
            EXPECT_LE(button->GetTextExtent(button->GetLabel()).x + 8, rects[a].width) << name;
        }
        for (size_t b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(rects[a].Intersects(rects[b])) << name << " overlaps " << controls[b]->GetName();
        if (dynamic_cast<wxStaticText*>(controls[a])) {
            for (wxWindow* line : lines)
                EXPECT_FALSE(rects[a].Intersects(line->GetRect()))
                    << "a line at " << line->GetPosition().x << "," << line->GetPosition().y << " runs through " << name
                    << " at " << rects[a].x << "," << rects[a].y << " " << rects[a].width << "x" << rects[a].height;
        }
        for (size_t f = 0; f < frames.size(); ++f) {
            const wxRect designedFrame(frameSpecs[f]->pos, frameSpecs[f]->size);
            if (designedFrame.Contains(wxRect(specs[a]->pos, wxSize(1, 1)))) {
                // Inside the frame's border, below its caption's line.
                wxRect inside = frames[f]->GetRect();
                inside.Deflate(1);
                EXPECT_TRUE(inside.Contains(rects[a])) << name << " crosses the frame around it";
            }
        }
    }
}
