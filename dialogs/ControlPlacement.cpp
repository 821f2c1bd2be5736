#include "dialogs/ControlPlacement.h"

#include "dialogs/InkMeasure.h"
#include "dialogs/LayoutGrowth.h"

#include <algorithm>
#include <cmath>
#include <wx/clntdata.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

namespace {

// The client size that a window's layout last asked for, kept with the
// window.
struct LaidOutSize : wxClientData {
    explicit LaidOutSize(wxSize size) : size(size) {}
    wxSize size;
};

growth::Role roleOf(const ControlSpec& spec)
{
    switch (spec.kind) {
    case Kind::CheckBox:
    case Kind::Choice:
        return growth::Role::Fixed;
    case Kind::StaticText:
        return spec.style & wxST_NO_AUTORESIZE ? growth::Role::Span : growth::Role::Text;
    case Kind::StaticLine:
        return growth::Role::Span;
    case Kind::StaticBox:
        return growth::Role::Frame;
    case Kind::Button:
        return growth::Role::Button;
    }
    return growth::Role::Fixed;
}

bool showsLabel(Kind kind)
{
    return kind == Kind::StaticText || kind == Kind::StaticBox || kind == Kind::Button;
}

int scaledGap(int designed, double scale)
{
    return static_cast<int>(std::lround(designed * scale));
}

} // namespace

void growToFit(wxWindow* window, wxSize designClientSize, const ControlSpec* table, wxWindow* const* controls,
               size_t count, const LayoutScale& scale)
{
    std::vector<growth::Item> items(count);
    bool asDesigned = true;
    for (size_t i = 0; i < count; ++i) {
        const ControlSpec& spec = table[i];
        const wxPoint pos = scale.apply(spec.pos);
        const wxSize size = scale.apply(spec.size);
        growth::Item& item = items[i];
        item.role = roleOf(spec);
        item.rect = {pos.x, pos.y, size.x, size.y < 0 ? controls[i]->GetSize().y : size.y};
        if (showsLabel(spec.kind) && controls[i]->GetLabel() != spec.label)
            asDesigned = false;
        for (size_t before = 0; spec.follows && before < count; ++before)
            if (table[before].id == spec.follows)
                item.follows = static_cast<int>(before);
    }
    growth::Layout layout;
    if (asDesigned) {
        // Labels as designed fit as designed: nothing to measure.
        for (growth::Item& item : items)
            layout.rects.push_back(item.rect);
        layout.clientWidth = scale.apply(designClientSize).x;
    } else {
        for (size_t i = 0; i < count; ++i) {
            if (!showsLabel(table[i].kind))
                continue;
            growth::Item& item = items[i];
            const wxString label = controls[i]->GetLabel();
            const wxString designed = wxString::FromAscii(table[i].label);
            if (!designed.empty())
                item.designed = controls[i]->GetTextExtent(designed).x;
            if (label == designed)
                item.needed = item.designed;
            else if (!label.empty())
                item.needed = controls[i]->GetTextExtent(label).x;
            // A text's box holds its ink, which may reach past its extent;
            // the next part of its sentence still goes on from the extent.
            if (label != designed && item.role == growth::Role::Text) {
                item.advance = item.needed;
                item.needed = std::max(item.needed, controls[i]->GetSize().x - textInset(controls[i]).x);
            }
            if (item.rect.width < 0)
                item.rect.width = item.designed >= 0 ? item.designed : item.needed;
        }
        growth::Gaps gaps;
        gaps.text = scaledGap(gaps.text, scale.x);
        gaps.margin = scaledGap(gaps.margin, scale.x);
        gaps.button = scaledGap(gaps.button, scale.x);
        gaps.caption = scaledGap(gaps.caption, scale.x);
        layout = growth::grow(items, scale.apply(designClientSize).x, gaps);
    }

    for (size_t i = 0; i < count; ++i) {
        const growth::Rect& r = layout.rects[i];
        wxWindow* control = controls[i];
        if (items[i].role == growth::Role::Fixed || items[i].role == growth::Role::Text) {
            // Their sizes are their own: a choice's height, a text's ink,
            // which may need room before where the text starts.
            const wxPoint at = wxPoint(r.x, r.y) - textInset(control);
            if (control->GetPosition() != at)
                control->Move(at);
        } else {
            const wxRect wanted(r.x, r.y, r.width, control->GetSize().y);
            if (control->GetRect() != wanted)
                control->SetSize(wanted);
        }
    }
    const wxSize client(layout.clientWidth, scale.apply(designClientSize).y);
    // Kept first: setting the size may tell the keeper at once.
    window->SetClientObject(new LaidOutSize(client));
    window->SetClientSize(client);
}

wxSize laidOutClientSize(const wxWindow* window)
{
    auto* laidOut = dynamic_cast<LaidOutSize*>(window->GetClientObject());
    return laidOut ? laidOut->size : window->GetClientSize();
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
    dropTextInset(control, scale.apply(spec.pos));
    // A -1 takes the size that the control's font, perhaps new, needs.
    control->InvalidateBestSize();
    control->SetSize(wxRect(scale.apply(spec.pos), scale.apply(spec.size)), wxSIZE_AUTO);
}
