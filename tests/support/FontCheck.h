#pragma once

#include "support/ControlCheck.h"

#include <string>

// Each text of a window in the face, size, weight, slant and underline that
// its table gives, as the toolkit really draws it rather than as wx
// remembers it: wx keeps the font it was asked for even where the native
// control never took part of it (a GTK label's underline is an attribute of
// its own, set only when SetFont changes the underline).

// What a control's text is drawn in, as the toolkit has it.
struct DrawnFont {
    std::string face;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
};

inline std::string describe(const DrawnFont& f)
{
    return f.face + " " + std::to_string(std::lround(f.points)) + " pt" + (f.bold ? " bold" : "") +
           (f.italic ? " italic" : "") + (f.underlined ? " underlined" : "");
}

#ifdef __WXGTK__
// The label that shows a control's text, or null: a static text is one, a
// frame, a button and a check box hold one.
inline GtkLabel* labelOf(wxWindow* w)
{
    auto* widget = static_cast<GtkWidget*>(w->GetHandle());
    GtkWidget* label = nullptr;
    if (dynamic_cast<wxStaticText*>(w))
        label = widget;
    else if (dynamic_cast<wxStaticBox*>(w) && GTK_IS_FRAME(widget))
        label = gtk_frame_get_label_widget(GTK_FRAME(widget));
    else if ((dynamic_cast<wxButton*>(w) || dynamic_cast<wxCheckBox*>(w)) && GTK_IS_BIN(widget))
        label = gtk_bin_get_child(GTK_BIN(widget));
    return label && GTK_IS_LABEL(label) ? GTK_LABEL(label) : nullptr;
}

// The font of a layout: its context's (the widget's style), its own, and
// the attributes that cover all of its text; an attribute over part of it
// (a mnemonic's underline) is not the text's.
inline DrawnFont fontOf(PangoLayout* layout)
{
    PangoFontDescription* desc = pango_font_description_copy(pango_context_get_font_description(
        pango_layout_get_context(layout)));
    if (const PangoFontDescription* own = pango_layout_get_font_description(layout))
        pango_font_description_merge(desc, own, TRUE);
    DrawnFont font;
    const int length = static_cast<int>(std::strlen(pango_layout_get_text(layout)));
    if (PangoAttrList* attrs = pango_layout_get_attributes(layout)) {
        GSList* list = pango_attr_list_get_attributes(attrs);
        for (GSList* item = list; item; item = item->next) {
            auto* attr = static_cast<PangoAttribute*>(item->data);
            if (attr->start_index > 0 || attr->end_index < static_cast<guint>(length))
                continue;
            switch (attr->klass->type) {
            case PANGO_ATTR_UNDERLINE:
                font.underlined = reinterpret_cast<PangoAttrInt*>(attr)->value != PANGO_UNDERLINE_NONE;
                break;
            case PANGO_ATTR_FONT_DESC:
                pango_font_description_merge(desc, reinterpret_cast<PangoAttrFontDesc*>(attr)->desc, TRUE);
                break;
            case PANGO_ATTR_FAMILY:
                pango_font_description_set_family(desc, reinterpret_cast<PangoAttrString*>(attr)->value);
                break;
            case PANGO_ATTR_WEIGHT:
                pango_font_description_set_weight(desc, PangoWeight(reinterpret_cast<PangoAttrInt*>(attr)->value));
                break;
            case PANGO_ATTR_STYLE:
                pango_font_description_set_style(desc, PangoStyle(reinterpret_cast<PangoAttrInt*>(attr)->value));
                break;
            case PANGO_ATTR_SIZE:
                pango_font_description_set_size(desc, reinterpret_cast<PangoAttrInt*>(attr)->value);
                break;
            default:
                break;
            }
        }
        g_slist_free_full(list, reinterpret_cast<GDestroyNotify>(pango_attribute_destroy));
    }
    const char* family = pango_font_description_get_family(desc);
    font.face = family ? family : "";
    double size = double(pango_font_description_get_size(desc)) / PANGO_SCALE;
    if (pango_font_description_get_size_is_absolute(desc))
        size = size * 72 / pango_cairo_context_get_resolution(pango_layout_get_context(layout));
    font.points = size;
    font.bold = pango_font_description_get_weight(desc) >= PANGO_WEIGHT_SEMIBOLD;
    font.italic = pango_font_description_get_style(desc) != PANGO_STYLE_NORMAL;
    pango_font_description_free(desc);
    return font;
}

// The font a control draws its text in: its label's layout's, or for a
// choice, that of the view that shows its item.
inline DrawnFont drawnFont(wxWindow* w)
{
    if (GtkLabel* label = labelOf(w))
        return fontOf(gtk_label_get_layout(label));
    auto* widget = static_cast<GtkWidget*>(w->GetHandle());
    GtkWidget* view = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    PangoLayout* layout = gtk_widget_create_pango_layout(view ? view : widget, "10");
    const DrawnFont font = fontOf(layout);
    g_object_unref(layout);
    return font;
}

// A layout of `label`'s text in the table's font, on the label's context
// (its resolution and font options): what the label should draw.
inline PangoLayout* layoutAsDesigned(GtkLabel* label, const FontSpec& spec)
{
    PangoLayout* own = gtk_label_get_layout(label);
    PangoLayout* layout = pango_layout_new(pango_layout_get_context(own));
    pango_layout_set_text(layout, pango_layout_get_text(own), -1);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, spec.face);
    pango_font_description_set_size(desc, spec.points * PANGO_SCALE);
    pango_font_description_set_weight(desc, PangoWeight(int(spec.weight)));
    pango_font_description_set_style(desc, spec.style == wxFONTSTYLE_ITALIC ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    if (spec.underlined) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    return layout;
}

// The screen shows every pixel that a static text's text draws in the
// table's font where its label starts its layout, in the label's own
// resolution and font options: a bold, an italic, a size or an underline
// that the label lost leaves some of them bare. `shot` is the client area
// at `f` screen pixels a pixel.
inline void expectScreenShowsDesignedFont(wxStaticText* text, const FontSpec& spec, const wxImage& shot, int f)
{
    GtkLabel* label = labelOf(text);
    GtkAllocation a;
    gtk_widget_get_allocation(GTK_WIDGET(label), &a);
    int x = 0, y = 0;
    gtk_label_get_layout_offsets(label, &x, &y);
    // Where its line starts: a centred text's within the layout's width,
    // at a fraction of a pixel that the text drawn here starts at as well.
    PangoRectangle line;
    pango_layout_get_extents(gtk_label_get_layout(label), nullptr, &line);
    const int whole = PANGO_PIXELS_FLOOR(line.x);
    const wxPoint start = (text->GetPosition() + wxPoint(x - a.x + whole, y - a.y + PANGO_PIXELS(line.y))) * f;
    const wxRect box = text->GetRect().Intersect(wxRect(wxPoint(), shot.GetSize() / f));
    const wxColour background = colourAt(shot, box.GetTopLeft() * f);
    PangoLayout* designed = layoutAsDesigned(label, spec);
    pango_layout_set_indent(designed, line.x - whole * PANGO_SCALE);
    int pad = 0;
    const wxImage drawn = pictureOfLayout(GTK_WIDGET(label), designed, f, background, &pad);
    g_object_unref(designed);
    auto change = [&](const wxImage& picture, int px, int py) {
        return std::max({std::abs(picture.GetRed(px, py) - background.Red()),
                         std::abs(picture.GetGreen(px, py) - background.Green()),
                         std::abs(picture.GetBlue(px, py) - background.Blue())});
    };
    // A pixel the text marks clearly that the screen leaves as the window's,
    // inside the text's box: what its box cuts off is the layout checks'.
    const wxRect inside(box.x * f, box.y * f, box.width * f, box.height * f);
    int bare = 0, marked = 0;
    for (int py = 0; py < drawn.GetHeight(); ++py)
        for (int px = 0; px < drawn.GetWidth(); ++px) {
            const wxPoint at = start + wxPoint(px, py) - wxPoint(pad, pad) * f;
            if (change(drawn, px, py) < 96 || !inside.Contains(at))
                continue;
            ++marked;
            if (change(shot, at.x, at.y) <= 8)
                ++bare;
        }
    EXPECT_TRUE(marked > 0 && bare == 0) << text->GetName() << " \"" << text->GetLabel() << "\" leaves " << bare
                                         << " of the " << marked << " pixels bare that its table's font marks";
}
#endif

#ifdef __WXMSW__
// The font that the control draws with: the one it was handed last.
inline DrawnFont drawnFont(wxWindow* w)
{
    auto* hwnd = static_cast<HWND>(w->GetHandle());
    auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    LOGFONTW logical{};
    DrawnFont drawn;
    if (!font || !GetObjectW(font, sizeof logical, &logical))
        return drawn; // the system's font, which no table gives
    drawn.face = wxString(logical.lfFaceName).utf8_string();
    // The height in the window's pixels at its DPI, negative for a
    // character's height as points are.
    drawn.points = std::abs(logical.lfHeight) * 72.0 / w->GetDPI().y;
    drawn.bold = logical.lfWeight >= FW_SEMIBOLD;
    drawn.italic = logical.lfItalic != 0;
    drawn.underlined = logical.lfUnderline != 0;
    return drawn;
}
#endif

// Every control that shows a text draws it in its table's font: face,
// size (to the nearest point), weight, slant and underline. On GTK each
// static text also shows on screen (`shot`, the client area at `f` screen
// pixels a pixel) all that its text draws in that font.
template <size_t N>
void expectFontsAsDesigned(wxWindow* dlg, const std::array<wxWindow*, N>& controls, const ControlSpec (&table)[N])
{
#ifdef __WXGTK__
    const wxRect client(dlg->GetClientSize());
    const wxImage shot = grab(dlg, client);
    const int f = shot.GetWidth() / client.width;
#else
    (void)dlg;
#endif
    for (size_t i = 0; i < N; ++i) {
        const ControlSpec& spec = table[i];
        wxWindow* w = controls[i];
        if (spec.kind == Kind::StaticLine || (spec.kind != Kind::Choice && w->GetLabel().empty()))
            continue;
        const DrawnFont font = drawnFont(w);
        const FontSpec& want = spec.font;
        const bool bold = want.weight >= wxFONTWEIGHT_SEMIBOLD, italic = want.style == wxFONTSTYLE_ITALIC;
        EXPECT_TRUE(font.face == want.face && std::lround(font.points) == want.points && font.bold == bold &&
                    font.italic == italic && font.underlined == want.underlined)
            << spec.name << " \"" << w->GetLabel() << "\" is drawn in " << describe(font) << ", not in "
            << describe({want.face, double(want.points), bold, italic, want.underlined});
#ifdef __WXGTK__
        if (auto* text = dynamic_cast<wxStaticText*>(w))
            expectScreenShowsDesignedFont(text, want, shot, f);
#endif
    }
}
