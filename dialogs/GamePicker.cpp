#include "dialogs/GamePicker.h"

#include "dialogs/MessageBox.h"
#include "platform/Accessibility.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/translation.h>

namespace {

// The toolkit's list dialog: a list a keyboard and a screen reader know,
// Enter or a double click to pick. Only its list needs a name of its own.
class GamePicker : public wxSingleChoiceDialog {
public:
    GamePicker(const wxString& message, const wxString& caption, const wxArrayString& choices)
    {
        Create(nullptr, message, caption, choices);
        SetName("gamePicker");
        m_listbox->SetName("gameList");
        // A dialog to a screen reader, which then reads its question when it
        // opens: texts that label nothing.
        platform::presentAsDialog(this);
        platform::dropGuessedLabels(this);
        // TRANSLATORS: What a screen reader says for the list of game folders.
        platform::setAccessibleName(m_listbox, wxGETTEXT_IN_CONTEXT("game list: list", "Game folders"), {});
    }

protected:
    // A scroll bar only when the games do not fit: GTK cannot fit one that
    // is always there into a list as short as two games.
    wxListBoxBase* CreateList(int n, const wxString* choices, long styleLbox) override
    {
        auto* list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, n, choices,
                                   (styleLbox & ~wxLB_ALWAYS_SB) | wxLB_NEEDED_SB);
        // A double click picks, as in the toolkit's own list.
        list->Bind(wxEVT_LISTBOX_DCLICK, &GamePicker::OnListBoxDClick, static_cast<wxSingleChoiceDialog*>(this));
        return list;
    }
};

} // namespace

int pickGame(const std::vector<wxString>& games)
{
    wxArrayString choices;
    for (const wxString& game : games)
        choices.Add(shownPath(game));
    GamePicker picker(wxGETTEXT_IN_CONTEXT("game list: text", "Quillion found ArmA in more than one folder.\n"
                                                              "Which game shall it work on?"),
                      wxGETTEXT_IN_CONTEXT("game list: caption", "Choose the Game"), choices);
    if (picker.ShowModal() != wxID_OK)
        return -1;
    return picker.GetSelection();
}
