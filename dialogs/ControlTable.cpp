#include "dialogs/ControlTable.h"

#include "platform/CompactLook.h"
#include "platform/ControlFont.h"
#include "platform/TextInk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <wx/arrstr.h>
#include <wx/clntdata.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>
#include <wx/toplevel.h>

const FontSpec designFont{8, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Tahoma"};

const wxFont& FontSpec::font() const
{
    // Creating a font per control showed in the start-up profile; the specs
    // are few and live as long as the program.
    static std::map<const FontSpec*, wxFont> fonts;
    auto it = fonts.find(this);
    if (it == fonts.end())
        it = fonts.emplace(this, wxFont(points, wxFONTFAMILY_SWISS, style, weight, underlined, face)).first;
    return it->second;
}

wxPoint LayoutScale::apply(wxPoint designed) const
{
    return wxPoint(static_cast<int>(std::lround(designed.x * x)), static_cast<int>(std::lround(designed.y * y)));
}

wxSize LayoutScale::apply(wxSize designed) const
{
    return wxSize(designed.x < 0 ? designed.x : static_cast<int>(std::lround(designed.x * x)),
                  designed.y < 0 ? designed.y : static_cast<int>(std::lround(designed.y * y)));
}

LayoutScale measureLayoutScale(const wxWindow* window, const wxFont& font)
{
    // Letters across, like Windows' dialog units, and a line's height down.
    int width = 0, height = 0;
    window->GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height, nullptr,
                          nullptr, &font);
    const wxSize design = platform::designTextExtent();
    // Check boxes and frames grow with the system's scale whatever the face:
    // a face with short lines must not squeeze the rows below them.
    const double native = platform::controlScale(window);
    LayoutScale scale;
    scale.x = std::max({1.0, native, static_cast<double>(width) / design.x});
    scale.y = std::max({1.0, native, static_cast<double>(height) / design.y});
    return scale;
}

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

wxString controlLabel(const ControlSpec& spec)
{
    const wxString english = wxString::FromAscii(spec.label.text);
    return spec.label.context ? wxGetTranslation(english, wxString(), spec.label.context) : english;
}

namespace {

// A control made in two steps, so that it can have its font before it is
// created.
template <class Control, class... Arguments>
Control* made(const wxFont& font, Arguments&&... arguments)
{
    auto* control = new Control;
    platform::presetFont(control, font);
    control->Create(std::forward<Arguments>(arguments)...);
    control->SetFont(font);
    return control;
}

} // namespace

wxWindow* createControl(wxWindow* parent, const ControlSpec& spec, const LayoutScale& scale, wxSize textExtent)
{
    const wxString label = controlLabel(spec);
    const wxString name = wxString::FromAscii(spec.name);
    const wxPoint pos = scale.apply(spec.pos);
    const wxSize size = scale.apply(spec.size);
    const wxFont& font = spec.font.font();
    switch (spec.kind) {
    case Kind::CheckBox:
        return made<wxCheckBox>(font, parent, spec.id, label, pos, size, spec.style, wxDefaultValidator, name);
    case Kind::StaticText: {
        if (textExtent == wxDefaultSize)
            return made<wxStaticText>(font, parent, spec.id, label, pos, size, spec.style, name);
        // Made at its measured size, and kept from sizing itself meanwhile:
        // a text measures itself as it takes its label and again as it takes
        // its font or size, which costs more than the rest of making it (a
        // DC each time on Wine, the wrapping label's layouts on GTK). Its
        // size stays its text's to choose from then on.
        const wxSize given(size.x < 0 ? textExtent.x : size.x, size.y < 0 ? textExtent.y : size.y);
        wxWindow* text =
            made<wxStaticText>(font, parent, spec.id, label, pos, given, spec.style | wxST_NO_AUTORESIZE, name);
        text->SetWindowStyleFlag(spec.style);
        text->SetMinSize(size);
        return text;
    }
    case Kind::StaticLine:
        return made<wxStaticLine>(font, parent, spec.id, pos, size, spec.style, name);
    case Kind::StaticBox:
        return made<wxStaticBox>(font, parent, spec.id, label, pos, size, spec.style, name);
    case Kind::Button:
        return made<wxButton>(font, parent, spec.id, label, pos, size, spec.style, wxDefaultValidator, name);
    case Kind::Choice:
        return made<wxChoice>(font, parent, spec.id, pos, size, wxStringTokenize(label, "|", wxTOKEN_DEFAULT),
                              spec.style, wxDefaultValidator, name);
    }
    return nullptr;
}

void keepClientSize(wxWindow* window)
{
    window->Bind(wxEVT_SIZE, [=, tries = 3](wxSizeEvent& event) mutable {
        event.Skip();
        const wxSize wanted = laidOutClientSize(window);
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (window->GetClientSize() == wanted || (top && top->IsIconized()) || tries <= 0)
            return;
        --tries;
        window->CallAfter([window, wanted] { window->SetClientSize(wanted); });
    });
}

void placeControl(wxWindow* control, const ControlSpec& spec, const LayoutScale& scale)
{
    // Any room before a text goes; holdInk gives it again as needed.
    if (textInset(control) != wxPoint()) {
        platform::textBox(control, scale.apply(spec.pos), control->GetSize(), control->GetSize(), wxSize());
        control->SetClientObject(new TextInset(wxPoint()));
    }
    // A -1 takes the size that the control's font, perhaps new, needs.
    control->InvalidateBestSize();
    control->SetSize(wxRect(scale.apply(spec.pos), scale.apply(spec.size)), wxSIZE_AUTO);
}
