#pragma once

#include "dialogs/ControlTable.h"
#include "support/ScreenGrab.h"

#include <gtest/gtest.h>
#ifdef __WXGTK__
#include <gtk/gtk.h>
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
        EXPECT_EQ(w->GetPosition(), scale.apply(spec.pos));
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
        EXPECT_EQ(w->GetPosition().y, designed.y);
        moved[i] = w->GetPosition().x - designed.x;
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
            if (table[a].pos.x < table[b].pos.x) {
                EXPECT_LE(moved[a], moved[b]) << table[a].name << " moved further than " << table[b].name;
            }
}

// Where the text's pixels fall when drawn at (0, 0): the text's box is not
// enough, since on Windows an auto-sized text is one pixel larger than its
// lines and lines of the designed layout are closer together than that.
inline wxRect inkOfText(const wxString& text, wxFont font, const wxWindow* in)
{
    wxMemoryDC dc;
    dc.SetFont(font);
    // A memory DC draws at the system's DPI; under Wine a window of another
    // DPI draws larger. Draw at the size the window measures.
    const int there = dc.GetTextExtent(text).x, here = in->GetTextExtent(text).x;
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
    const wxImage image = bitmap.ConvertToImage();
    // Half dark or more counts: the faint fringe that smoothing adds is seen
    // by nobody when it touches a neighbour's border.
    auto dark = [&image](int x, int y) {
        return std::min({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)}) < 128;
    };
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (dark(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return wxRect();
    return wxRect(left - pad, top - pad, right - left + 1, bottom - top + 1);
}

// Where a static text's text starts in its box: at its corner, or centred
// in a fixed box.
inline wxPoint textOffset(wxWindow* text)
{
    if (!text->HasFlag(wxST_NO_AUTORESIZE))
        return wxPoint(0, 0);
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
            ink.Offset(w->GetPosition());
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
// crossing nothing else.
template <size_t N>
void expectTextsHoldTheirInk(const std::array<wxWindow*, N>& made)
{
    for (wxWindow* w : made) {
        auto* text = dynamic_cast<wxStaticText*>(w);
        if (!text || text->GetLabel().empty())
            continue;
        const wxRect ink = inkOfText(text->GetLabel(), text->GetFont(), text);
        const wxSize box = text->GetSize();
        wxRect placed(ink.GetPosition() + textOffset(text), ink.GetSize());
        if (text->GetFont().GetStyle() == wxFONTSTYLE_ITALIC && placed.x == -1) {
            // A leaning first letter may reach a pixel left of where the
            // text starts; room there would move the text.
            placed.x = 0;
            placed.width -= 1;
        }
        EXPECT_TRUE(wxRect(box).Contains(placed))
            << text->GetName() << " \"" << text->GetLabel() << "\" draws " << placed.x << ".." << placed.GetRight()
            << " across, " << placed.y << ".." << placed.GetBottom() << " down, in a box of " << box.x << "x"
            << box.y;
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
