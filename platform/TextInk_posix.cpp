#include "platform/TextInk.h"

#include <cstdint>
#include <string>
#include <utility>
#include <gtk/gtk.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>
#include <wx/window.h>

namespace platform {

namespace {

// A text laid out in `context` in its window's font, underlined or struck
// through as the window draws it.
PangoLayout* layoutOf(PangoContext* context, const wxWindow* window, const wxString& text)
{
    PangoLayout* layout = pango_layout_new(context);
    const wxFont font = window->GetFont();
    pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
    if (font.GetUnderlined() || font.GetStrikethrough()) {
        PangoAttrList* attributes = pango_attr_list_new();
        if (font.GetUnderlined())
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (font.GetStrikethrough())
            pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    return layout;
}

} // namespace

TextMeasure measureText(const wxWindow* window, const wxString& text)
{
    // Laid out once for both answers, in the window's own context as the
    // window lays it out; Pango knows each glyph's ink from its outline.
    PangoLayout* layout = layoutOf(gtk_widget_get_pango_context(window->GetHandle()), window, text);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    const bool leaves = ink.width > 0 && (ink.x < logical.x || ink.x + ink.width > logical.x + logical.width ||
                                          ink.y < logical.y || ink.y + ink.height > logical.y + logical.height);
    return {wxSize(logical.width, logical.height), leaves};
}

std::vector<wxImage> drawTexts(const std::vector<TextToDraw>& texts)
{
    // Drawn with cairo straight from a layout, where a wx memory DC lays
    // each text out twice more. In a context of the picture's own, as a
    // memory DC draws, at the screen's resolution: drawn in the window's
    // context, the last faint column of some slanted texts comes out
    // lighter than GTK puts it on screen.
    std::vector<wxImage> pictures;
    PangoContext* context = nullptr;
    for (const TextToDraw& text : texts) {
        const int width = text.extent.x + 2 * text.pad, height = text.extent.y + 2 * text.pad;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, text.pad, text.pad);
        if (!context)
            context = pango_cairo_create_context(cr);
        // The text scale sets the screen's resolution.
        const double resolution =
            pango_cairo_context_get_resolution(gtk_widget_get_pango_context(text.window->GetHandle()));
        if (resolution != pango_cairo_context_get_resolution(context))
            pango_cairo_context_set_resolution(context, resolution);
        PangoLayout* layout = layoutOf(context, text.window, text.text);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        wxImage picture(width, height, false);
        const unsigned char* row = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        unsigned char* rgb = picture.GetData();
        for (int y = 0; y < height; ++y, row += stride) {
            const auto* pixel = reinterpret_cast<const uint32_t*>(row);
            for (int x = 0; x < width; ++x, rgb += 3) {
                rgb[0] = static_cast<unsigned char>(pixel[x] >> 16);
                rgb[1] = static_cast<unsigned char>(pixel[x] >> 8);
                rgb[2] = static_cast<unsigned char>(pixel[x]);
            }
        }
        cairo_surface_destroy(surface);
        pictures.push_back(std::move(picture));
    }
    if (context)
        g_object_unref(context);
    return pictures;
}

wxRect textBox(wxWindow* text, wxPoint place, wxSize, wxSize size, wxSize before)
{
    const int left = before.x, top = before.y;
    // GTK clips a label to its allocation: the room goes in as the label's
    // own padding, which its text is drawn after. A provider of its own, as
    // no two texts need the same.
    GtkWidget* label = text->GetHandle();
    static const char key[] = "quillion-room-before-text";
    auto* provider = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(label), key));
    if (left || top || provider) {
        if (!provider) {
            provider = gtk_css_provider_new();
            gtk_style_context_add_provider(gtk_widget_get_style_context(label), GTK_STYLE_PROVIDER(provider),
                                           GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
            g_object_set_data_full(G_OBJECT(label), key, provider, g_object_unref);
            // From the top left corner of what is left inside the padding,
            // however much larger the box is.
            if (GTK_IS_LABEL(label)) {
                gtk_label_set_xalign(GTK_LABEL(label), 0);
                gtk_label_set_yalign(GTK_LABEL(label), 0);
            }
        }
        const std::string css = "label { padding: " + std::to_string(top) + "px 0 0 " + std::to_string(left) + "px; }";
        gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    }
    return wxRect(place.x - left, place.y - top, size.x + left, size.y + top);
}

} // namespace platform
