#include "platform/TextInk.h"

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
    const bool leaves = ink.width > 0 && (ink.x + ink.width > logical.x + logical.width || ink.y < logical.y ||
                                          ink.y + ink.height > logical.y + logical.height);
    return {wxSize(logical.width, logical.height), leaves};
}

} // namespace platform
