#include "platform/Accessibility.h"

#include <wx/access.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/settings.h>
#include <wx/window.h>

namespace platform {
namespace {

// Answers a screen reader's question for the control's name; everything
// else, its role, state and place, Windows' own object answers.
class NamedAccessible : public wxAccessible {
public:
    NamedAccessible(wxWindow* window, const wxString& name) : wxAccessible(window), m_name(name) {}

    wxAccStatus GetName(int childId, wxString* name) override
    {
        if (childId != wxACC_SELF)
            return wxACC_NOT_IMPLEMENTED;
        *name = m_name;
        return wxACC_OK;
    }

private:
    wxString m_name;
};

// The ring around a focused check box, one pixel clear of it.
wxRect ringAround(const wxWindow* box)
{
    return box->GetRect().Inflate(2);
}

} // namespace

void setAccessibleName(wxWindow* control, const wxString& name, const std::vector<wxWindow*>&)
{
    control->SetAccessible(new NamedAccessible(control, name));
}

void dropGuessedLabels(wxWindow*)
{
    // Windows guesses a control's name from the text before it, and only
    // when the control answers none itself: setAccessibleName answers.
}

void markFocusedCheckBoxes(wxWindow* window)
{
    // Windows draws a check box's focus rectangle around its label, and ours
    // have none; the window draws a ring around the box instead.
    window->Bind(wxEVT_PAINT, [window](wxPaintEvent&) {
        wxPaintDC dc(window);
        wxWindow* focus = wxWindow::FindFocus();
        if (!focus || focus->GetParent() != window || !dynamic_cast<wxCheckBox*>(focus))
            return;
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(ringAround(focus));
    });
    for (wxWindow* child : window->GetChildren()) {
        if (!dynamic_cast<wxCheckBox*>(child))
            continue;
        auto repaint = [window, child](wxFocusEvent& event) {
            window->RefreshRect(ringAround(child));
            event.Skip();
        };
        child->Bind(wxEVT_SET_FOCUS, repaint);
        child->Bind(wxEVT_KILL_FOCUS, repaint);
    }
}

} // namespace platform
