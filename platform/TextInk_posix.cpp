#include "platform/TextInk.h"

#include <string>
#include <gtk/gtk.h>
#include <wx/fontutil.h>
#include <wx/window.h>

namespace platform {

TextMeasure measureText(const wxWindow* window, const wxString& text)
{
    // Laid out as the window measures its texts, once for both answers;
    // Pango knows each glyph's ink from its outline.
    PangoLayout* layout = pango_layout_new(gtk_widget_get_pango_context(window->GetHandle()));
    pango_layout_set_font_description(layout, window->GetFont().GetNativeFontInfo()->description);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    const bool leaves = ink.width > 0 && (ink.x < logical.x || ink.x + ink.width > logical.x + logical.width ||
                                          ink.y < logical.y || ink.y + ink.height > logical.y + logical.height);
    return {wxSize(logical.width, logical.height), leaves};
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
