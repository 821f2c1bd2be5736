#include "platform/CompactLook.h"

#include <fontconfig/fontconfig.h>
#include <gtk/gtk.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

namespace platform {
namespace {

// Wine's Tahoma has the metrics of the face the layout was made with; the
// Segoe faces of the headings and buttons fall back to it as well, since
// DejaVu Sans (the usual substitute) is about 15% wider and its texts would
// run into their neighbours.
const char* const tahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/lib/wine/fonts/tahoma.ttf",
    "/usr/lib/wine/fonts/tahomabd.ttf",
};

const char* const fontAliases = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same"><family>Segoe UI</family><prefer><family>Tahoma</family></prefer></alias>
  <alias binding="same"><family>Segoe UI Semibold</family><prefer><family>Tahoma</family></prefer></alias>
  <alias binding="same"><family>Tahoma</family><default><family>DejaVu Sans Condensed</family></default></alias>
</fontconfig>
)";

// GTK's default theme pads buttons, check boxes and combo boxes to 30-odd
// pixels; the layout gives them 14 to 22. Without this, the controls overlap
// and GTK warns about allocations below their minimum size.
const char* const compactCss = R"(
button {
  min-height: 0; min-width: 0; padding: 0 4px;
}
checkbutton {
  min-height: 0; min-width: 0; padding: 0; margin: 0;
}
checkbutton check {
  min-height: 11px; min-width: 11px; margin: 0; padding: 0;
}
/* The theme's tick as the PNG it also ships: drawing the SVG first starts
   librsvg, which cost a third of the program's start-up. */
checkbutton check:checked {
  -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/check-symbolic.symbolic.png"));
}
combobox button, combobox box {
  min-height: 0; min-width: 0; padding: 0 2px; margin: 0;
}
combobox arrow {
  min-height: 8px; min-width: 8px; margin: 0; padding: 0;
}
combobox cellview {
  min-height: 0;
}
/* A solid focus ring in the text colour: the theme's dotted one, in a faint
   shade of it, stands out from the window by less than 3:1. */
checkbutton:focus {
  outline-color: @theme_fg_color; outline-style: solid; outline-width: 1px; outline-offset: 0;
  -gtk-outline-radius: 0;
}
)";

void useAliases()
{
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(fontAliases), FcFalse);
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(map))
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
}

void useTahoma()
{
    FcConfig* config = FcConfigGetCurrent();
    for (const char* file : tahomaFiles)
        if (::access(file, R_OK) == 0)
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
    useAliases();
}

} // namespace

wxSize designTextExtent()
{
    return wxSize(303, 12);
}

double controlScale(const wxWindow*)
{
    return 1.0;
}

void keepCaptionsWhole(wxWindow*)
{
    // GTK draws a frame's caption in a label of its own.
}

void useCompactLook(bool designFace)
{
    designFace ? useTahoma() : useAliases();
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, compactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

} // namespace platform
