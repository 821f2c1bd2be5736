#include "platform/CompactLook.h"

#include <fontconfig/fontconfig.h>
#include <gtk/gtk.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

// Wine's Tahoma has the metrics of the face the layout was made with; the
// Segoe faces of the headings and buttons fall back to it as well, since
// DejaVu Sans (the usual substitute) is about 15% wider and its texts would
// run into their neighbours. Wine's bold file is left out: its outlines are
// the regular strokes at bold widths, bold only in its 11 px bitmaps.
const char* const tahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/lib/wine/fonts/tahoma.ttf",
};

// Bold comes from DejaVu Sans Condensed Bold, a real bold about as wide as
// Tahoma's. Tahoma is drawn from its outlines at every size: its bitmaps
// are wider than the widths texts are measured with. No face joins letters:
// Tahoma's "fi" leaves a gap in its outlines and drops the "i" in its
// bitmaps.
const char* const fontAliases = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same"><family>Segoe UI</family><prefer><family>Tahoma</family></prefer></alias>
  <alias binding="same"><family>Segoe UI Semibold</family><prefer><family>Tahoma</family></prefer></alias>
  <alias binding="same"><family>Tahoma</family><default><family>DejaVu Sans Condensed</family></default></alias>
  <match target="pattern">
    <test name="family"><string>Tahoma</string></test>
    <test name="weight" compare="more"><const>medium</const></test>
    <edit name="family" mode="prepend" binding="strong"><string>DejaVu Sans Condensed</string></edit>
  </match>
  <match target="font">
    <test name="family"><string>Tahoma</string></test>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <edit name="fontfeatures" mode="append"><string>liga off</string></edit>
  </match>
</fontconfig>
)";

// GTK's default theme pads buttons, check boxes and combo boxes to 30-odd
// pixels; the layout gives them 14 to 22. Without this, the controls overlap
// and GTK warns about allocations below their minimum size. Check boxes,
// their tick and the focus rings grow with the layout's scale.
std::string compactCss(double scale)
{
    auto px = [scale](double designed) {
        return std::to_string(std::max(1L, std::lround(designed * scale))) + "px";
    };
    // A check box is 13 px at 100 %, its edge 1 px of that.
    const long box = std::lround(13 * scale), edge = std::max(1L, std::lround(scale));
    const long inner = box - 2 * edge;
    // The tick as a PNG that GTK ships: drawing an SVG first starts librsvg,
    // which cost a third of the program's start-up. Adwaita's is 14 px and
    // would blur larger; the high-contrast theme's twice as large one is
    // GTK's only other.
    const std::string tick = inner > 14 ? "HighContrast/assets/check@2-symbolic.symbolic.png"
                                        : "Adwaita/assets/check-symbolic.symbolic.png";
    return R"(
button {
  min-height: 0; min-width: 0; padding: 0 4px;
}
checkbutton {
  min-height: 0; min-width: 0; padding: 0; margin: 0;
}
checkbutton check {
  min-height: )" + std::to_string(inner) + "px; min-width: " + std::to_string(inner) +
           "px; margin: 0; padding: 0; border-width: " + px(1) + R"(;
}
checkbutton check:checked {
  -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/)" + tick + R"("));
}
/* The theme's edge of an empty box stands out from the window by less
   than 3:1; the text colour, softened by the window's, does by more. */
checkbutton check:not(:checked):not(:indeterminate) {
  border-color: mix(@theme_fg_color, @theme_bg_color, 0.2);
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
/* Solid focus rings in the text colour: the theme's dashed ones, in a
   faint shade of it, stand out by less than 3:1. */
checkbutton:focus, button:focus {
  outline-color: @theme_fg_color; outline-style: solid; outline-width: )" + px(1) + R"(;
  -gtk-outline-radius: 0;
}
checkbutton:focus {
  outline-offset: 0;
}
button:focus {
  outline-offset: -)" + px(2) + R"(;
}
)";
}

GtkCssProvider* lookProvider = nullptr;
double lookScale = 0;

void useFaces(PangoFontMap* map, bool designFace)
{
    // Waits for the font map's own start of fontconfig to finish: asked
    // first, fontconfig would start again here.
    if (!PANGO_IS_FC_FONT_MAP(map))
        return;
    pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(map));
    FcConfig* config = FcConfigGetCurrent();
    if (designFace)
        for (const char* file : tahomaFiles)
            if (::access(file, R_OK) == 0)
                FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(fontAliases), FcFalse);
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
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
    // The font map starts fontconfig in a thread of its own, which reads
    // the system's fonts while GTK loads its theme here.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    lookProvider = gtk_css_provider_new();
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(lookProvider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    useLookScale(1.0);
    useFaces(map, designFace);
}

void useLookScale(double scale)
{
    if (!lookProvider || scale == lookScale)
        return;
    lookScale = scale;
    gtk_css_provider_load_from_data(lookProvider, compactCss(scale).c_str(), -1, nullptr);
}

} // namespace platform
