#include "platform/Accessibility.h"

#include <wx/access.h>
#include <wx/checkbox.h>
#include <wx/window.h>

#include <windows.h>
#include <commctrl.h>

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

// Answers for a dialog: its role and, for one that is read, its text;
// everything else, its name (the title) and its children, Windows' own
// object answers.
class DialogAccessible : public wxAccessible {
public:
    DialogAccessible(wxWindow* window, const wxString& description)
        : wxAccessible(window), m_description(description)
    {
    }

    wxAccStatus GetRole(int childId, wxAccRole* role) override
    {
        if (childId != wxACC_SELF)
            return wxACC_NOT_IMPLEMENTED;
        *role = wxROLE_SYSTEM_DIALOG;
        return wxACC_OK;
    }

    wxAccStatus GetDescription(int childId, wxString* description) override
    {
        if (childId != wxACC_SELF || m_description.empty())
            return wxACC_NOT_IMPLEMENTED;
        *description = m_description;
        return wxACC_OK;
    }

private:
    wxString m_description;
};

// Paints the focus ring over the check box's own edge once the box has
// painted itself, and has it painted again when the focus comes or goes.
LRESULT CALLBACK ringWhileFocused(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    const LRESULT result = DefSubclassProc(hwnd, msg, wParam, lParam);
    if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) {
        InvalidateRect(hwnd, nullptr, TRUE);
    } else if (msg == WM_PAINT && GetFocus() == hwnd) {
        RECT r;
        GetClientRect(hwnd, &r);
        HDC dc = GetDC(hwnd);
        HBRUSH ring = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
        FrameRect(dc, &r, ring);
        DeleteObject(ring);
        ReleaseDC(hwnd, dc);
    }
    return result;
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

void presentAsDialog(wxWindow* dialog, const wxString& description, const std::vector<wxWindow*>&)
{
    // A screen reader reads a dialog's description, when it has one, in
    // place of the texts it would gather from the dialog in the order they
    // were made; that order is not the one they read in.
    dialog->SetAccessible(new DialogAccessible(dialog, description));
}

void nameMessageBoxesByCaption()
{
    // A message box of Windows is a dialog named by its title, the caption.
}

void markFocusedCheckBoxes(wxWindow* window)
{
    // Windows draws a check box's focus rectangle around its label, and
    // ours have none: draw a ring over the box's edge instead. The window
    // cannot draw it around the box, since the group boxes cover it. Each
    // box takes the ring when it first takes the focus: subclassing a
    // window costs a round trip to Wine's server, at every start for every
    // box.
    for (wxWindow* child : window->GetChildren()) {
        if (!dynamic_cast<wxCheckBox*>(child))
            continue;
        child->Bind(wxEVT_SET_FOCUS, [child, ringed = false](wxFocusEvent& event) mutable {
            if (!ringed) {
                auto* hwnd = static_cast<HWND>(child->GetHWND());
                SetWindowSubclass(hwnd, ringWhileFocused, 1, 0);
                InvalidateRect(hwnd, nullptr, TRUE);
                ringed = true;
            }
            event.Skip();
        });
    }
}

} // namespace platform
