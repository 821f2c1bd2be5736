#include "dialogs/InkMeasure.h"

#include "platform/TextInk.h"

#include <algorithm>
#include <cstdint>
#include <wx/clntdata.h>
#include <wx/image.h>
#include <wx/stattext.h>

wxRect inkIn(const wxImage& picture, const wxRect& area, int lightest)
{
    int left = area.GetRight() + 1, top = area.GetBottom() + 1, right = -1, bottom = -1;
    for (int y = area.y; y <= area.GetBottom(); ++y) {
        const unsigned char* rgb = picture.GetData() + 3 * (static_cast<size_t>(y) * picture.GetWidth() + area.x);
        for (int x = area.x; x <= area.GetRight(); ++x, rgb += 3) {
            if (std::min({rgb[0], rgb[1], rgb[2]}) <= lightest) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

namespace {

// Where each text's ink falls, drawn from (0, 0) as its window draws it.
std::vector<wxRect> inkOfTexts(const std::vector<platform::TextToDraw>& drawn)
{
    const std::vector<wxImage> pictures = platform::drawTexts(drawn);
    std::vector<wxRect> inks;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Every mark, however faint: a letter cut where its edge fades
        // shows cut.
        wxRect ink = inkIn(pictures[i], wxRect(pictures[i].GetSize()), 254);
        if (!ink.IsEmpty())
            ink.Offset(-drawn[i].pad, -drawn[i].pad);
        inks.push_back(ink);
    }
    return inks;
}

// Where a text's text starts in its box, kept with the text.
struct TextInset : wxClientData {
    explicit TextInset(wxPoint inset) : inset(inset) {}
    wxPoint inset;
};

} // namespace

wxPoint textInset(const wxWindow* control)
{
    auto* kept = dynamic_cast<TextInset*>(control->GetClientObject());
    return kept ? kept->inset : wxPoint();
}

void holdInk(const std::vector<wxWindow*>& controls)
{
    // Only the texts that may draw outside their extent are drawn. The
    // extent is the text's own, not the size the toolkit worked out: wxGTK
    // works that out before the control's own font takes effect.
    struct Measured {
        wxStaticText* window;
        wxSize extent;
        size_t drawnAt; // its place among the texts drawn, if it is drawn
    };
    std::vector<wxStaticText*> windows;
    std::vector<platform::TextToMeasure> asked;
    for (wxWindow* control : controls) {
        auto* text = dynamic_cast<wxStaticText*>(control);
        if (!text || text->HasFlag(wxST_NO_AUTORESIZE) || text->GetLabel().empty())
            continue;
        windows.push_back(text);
        asked.push_back({text, text->GetLabel(), text->GetFont()});
    }
    const std::vector<platform::TextMeasure> measures = platform::measureTexts(asked);
    std::vector<Measured> texts;
    std::vector<platform::TextToDraw> drawn;
    for (size_t i = 0; i < windows.size(); ++i) {
        const platform::TextMeasure& measured = measures[i];
        texts.push_back({windows[i], measured.extent, measured.inkMayLeave ? drawn.size() : SIZE_MAX});
        // Wine's Tahoma reaches a pixel past its measure here and there along
        // a line, five and more along a long one: a line's height each side.
        if (measured.inkMayLeave)
            drawn.push_back({windows[i], asked[i].text, measured.extent, measured.extent.y});
    }
    const std::vector<wxRect> inks = inkOfTexts(drawn);
    for (const Measured& measured : texts) {
        wxStaticText* text = measured.window;
        const wxPoint place = text->GetPosition() + textInset(text);
        wxSize size = measured.extent, before;
        if (measured.drawnAt != SIZE_MAX && !inks[measured.drawnAt].IsEmpty()) {
            const wxRect& ink = inks[measured.drawnAt];
            size.IncTo(wxSize(ink.GetRight() + 1, ink.GetBottom() + 1));
            before = wxSize(std::max(0, -ink.x), std::max(0, -ink.y));
        }
        const wxRect box = platform::textBox(text, place, measured.extent, size, before);
        if (box.GetPosition() != place || textInset(text) != wxPoint())
            text->SetClientObject(new TextInset(place - box.GetPosition()));
        if (box != text->GetRect())
            text->SetSize(box);
    }
}

void holdInk(wxWindow* control)
{
    holdInk(std::vector<wxWindow*>{control});
}

std::vector<wxSize> measureTextsAhead(const wxWindow* window, const ControlSpec* table, size_t count)
{
    std::vector<size_t> at;
    std::vector<platform::TextToMeasure> measured;
    std::vector<platform::TextAhead> drawn;
    for (size_t i = 0; i < count; ++i) {
        const ControlSpec& spec = table[i];
        const wxString label = controlLabel(spec);
        if (spec.kind != Kind::StaticText || (spec.style & wxST_NO_AUTORESIZE) || label.empty())
            continue;
        at.push_back(i);
        measured.push_back({window, label, spec.font.font()});
        drawn.push_back({spec.font.font(), label});
    }
    platform::drawTextsAhead(window, drawn);
    const std::vector<platform::TextMeasure> measures = platform::measureTexts(measured);
    std::vector<wxSize> extents(count, wxDefaultSize);
    for (size_t k = 0; k < at.size(); ++k)
        extents[at[k]] = measures[k].extent;
    return extents;
}

void dropTextInset(wxWindow* control, wxPoint place)
{
    if (textInset(control) == wxPoint())
        return;
    platform::textBox(control, place, control->GetSize(), control->GetSize(), wxSize());
    control->SetClientObject(new TextInset(wxPoint()));
}
