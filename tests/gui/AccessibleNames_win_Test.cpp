// What a Windows screen reader asks each window and control for: its name,
// its role and its description, through the accessibility interface that
// Windows gives every window (oleacc).
#include "config/ProgramStrings.h"
#include "dialogs/GamePicker.h"
#include "dialogs/MessageBox.h"
#include "dialogs/helpDlg.h"
#include "gui/MainDialogFixture.h"
#include "support/SystemDialog_win.h"

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <vector>
#include <wx/arrstr.h>
#include <wx/stattext.h>

namespace {

// The rows as the window shows them: the left box top to bottom, then the right.
const char* const rowLabels[] = {
    "Auto-hover on", "Auto-hover off", "Eject from vehicle", "Engine off", "Engine on", "Flaps Down",
    "Flaps Up", "Gear", "Get out of vehicle", "Handgun/Rifle switch", "Landing gear - extend",
    "Landing gear - retract", "Lights on/off", "Load new magazine", "Reload full magazine",
    "Load other magzine type", "NVG on/off", "Place mine/satchel charge", "Salute", "Sit down",
    "Switch rifle/launcher", "Teamswitch", "Turn in", "Turn out",
};

// What a window's accessible object answers about itself.
struct Answers {
    wxString name = "(no name)";
    wxString description = "(no description)";
    long role = 0;
};

Answers askWindow(HWND hwnd)
{
    Answers answers;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        answers.name = "(no accessible object)";
        return answers;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text)) && text) {
        answers.name = wxString(text);
        SysFreeString(text);
    }
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text)) && text) {
        answers.description = wxString(text);
        SysFreeString(text);
    }
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        answers.role = role.lVal;
    object->Release();
    return answers;
}

wxString accessibleName(wxWindow* w)
{
    return askWindow(static_cast<HWND>(w->GetHWND())).name;
}

using AccessibleNames = MainDialogTest;

TEST_F(AccessibleNames, EveryCheckBoxByRowAndColumnAndTheChoiceByItsLabel)
{
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    open()->Show();
    flushEvents();
    std::vector<wxString> boxes;
    for (wxWindow* w : m_dlg->controls())
        if (dynamic_cast<wxCheckBox*>(w))
            boxes.push_back(accessibleName(w));
    std::vector<wxString> expected;
    for (const char* row : rowLabels)
        for (const char* column : {" Show?", " Permanent?"})
            expected.push_back(wxString(row) + column);
    std::sort(boxes.begin(), boxes.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(boxes.size(), expected.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].ToStdString(), expected[i].ToStdString());
    EXPECT_EQ(accessibleName(rows()).ToStdString(), "Number of Action Menu rows displayed at once:");
    // The buttons keep the names Windows gives them, their labels.
    EXPECT_EQ(accessibleName(m_dlg->FindWindow(2462)).ToStdString(), "Save!");
}

TEST_F(AccessibleNames, BothWindowsAreDialogsAndHelpGivesItsTextInReadingOrder)
{
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    open()->Show();
    auto* help = new helpDlg(nullptr, 1, "Help - Quillion", wxDefaultPosition, wxDefaultSize,
                             wxDEFAULT_DIALOG_STYLE);
    help->Show();
    flushEvents();
    const Answers main = askWindow(static_cast<HWND>(m_dlg->GetHWND()));
    const Answers read = askWindow(static_cast<HWND>(help->GetHWND()));
    help->Destroy();
    EXPECT_EQ(main.role, ROLE_SYSTEM_DIALOG);
    EXPECT_EQ(main.name.ToStdString(), "Quillion");
    EXPECT_EQ(read.role, ROLE_SYSTEM_DIALOG);
    EXPECT_EQ(read.name.ToStdString(), "Help - Quillion");
    // The title block first, the left column, then the right; a sentence
    // shown on several lines or in several texts is one line here.
    const wxArrayString lines = wxSplit(read.description, '\n', '\0');
    ASSERT_GE(lines.size(), 4u) << read.description;
    EXPECT_EQ(lines[0].ToStdString(), "Quillion");
    EXPECT_EQ(lines[1].ToStdString(), "Version: " + version);
    EXPECT_EQ(lines[3].ToStdString(), "Options:");
    const char* const sentences[] = {
        "- when Permanent is allowed the action's name/icon will display on the center of the screen even when "
        "the action menu itself is hidden at that time.",
        "Delete directory ArmA Install/@Quillion and its contents.",
    };
    for (const char* sentence : sentences)
        EXPECT_NE(lines.Index(sentence), wxNOT_FOUND) << sentence << "\nin\n" << read.description;
    EXPECT_LT(lines.Index("Buttons:"), lines.Index("Launching the game:")) << "the left column first";
    EXPECT_EQ(lines.back().ToStdString(),
              "You can still edit the config manually though. Its location is: "
              "ArmA Install\\Dta\\Quillion\\ZRK_cfgActions.hpp");
}

// What the test found of the message box, filled in by the timer below.
struct BoxSeen {
    Answers box;
    std::vector<wxString> texts;
    int tries = 50;
} boxSeen;

// Looks for the box and answers No; Windows' modal loop runs this timer.
// Should the box not be found by its class, the active window is answered,
// so that the test cannot hang.
void CALLBACK lookAtBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND found = visibleSystemDialog();
    if (!found && --boxSeen.tries > 0)
        return;
    KillTimer(nullptr, timer);
    if (!found)
        found = GetActiveWindow();
    boxSeen.box = askWindow(found);
    for (HWND child = GetWindow(found, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        boxSeen.texts.push_back(askWindow(child).name);
    PostMessage(found, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
}

// A message box of Windows' own, not the hook's: named by its caption, with
// each paragraph of its text a text of its own. (Its role is the system's:
// a dialog on Windows, a plain client area under Wine.)
TEST_F(AccessibleNames, AMessageBoxIsNamedByItsCaptionAndItsTextIsThere)
{
    boxSeen = BoxSeen();
    SetTimer(nullptr, 0, 100, lookAtBox);
    EXPECT_EQ(showMessage("Are you sure you want to exit?\n\nAll unsaved settings will be lost!", "Exit?",
                          wxYES_NO),
              wxNO);
    EXPECT_EQ(boxSeen.box.name.ToStdString(), "Exit?");
    wxString all;
    for (const wxString& t : boxSeen.texts)
        all += "[" + t + "] ";
    for (const char* paragraph : {"Are you sure you want to exit?", "All unsaved settings will be lost!"})
        EXPECT_NE(std::find(boxSeen.texts.begin(), boxSeen.texts.end(), paragraph), boxSeen.texts.end())
            << paragraph << " not in " << all;
}

// What the test found of the list of games, filled in by the timer below.
struct ListSeen {
    Answers window, list;
    std::vector<wxString> texts;
    int tries = 50;
} listSeen;

// Reads the list of games as a screen reader does once it shows, then
// cancels it; Windows' modal loop runs this timer.
void CALLBACK lookAtList(HWND, UINT, UINT_PTR timer, DWORD)
{
    wxDialog* picker = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (w->GetName() == "gamePicker" && w->IsShown())
            picker = static_cast<wxDialog*>(w);
    if (!picker && --listSeen.tries > 0)
        return;
    KillTimer(nullptr, timer);
    if (!picker)
        return;
    listSeen.window = askWindow(static_cast<HWND>(picker->GetHWND()));
    for (wxWindow* child : picker->GetChildren())
        if (dynamic_cast<wxStaticText*>(child))
            listSeen.texts.push_back(askWindow(static_cast<HWND>(child->GetHWND())).name);
    if (wxWindow* list = picker->FindWindow("gameList"))
        listSeen.list = askWindow(static_cast<HWND>(list->GetHWND()));
    picker->EndModal(wxID_CANCEL);
}

// The list of games is a dialog that gives its question and names its
// list. (Each game Windows' own list box object names by its folder, which
// Wine's has no children for.)
TEST_F(AccessibleNames, TheListOfGamesIsADialogThatGivesItsQuestionAndNamesItsList)
{
    listSeen = ListSeen();
    BoxHook hook([](wxDialog* dlg) { return dlg->GetName() == "gamePicker"; });
    SetTimer(nullptr, 0, 100, lookAtList);
    EXPECT_EQ(pickGame({"C:\\Games\\ArmA", "D:\\Steam Library\\steamapps\\common\\ArmA"}), -1);
    EXPECT_EQ(listSeen.window.role, ROLE_SYSTEM_DIALOG);
    EXPECT_EQ(listSeen.window.name.ToStdString(), "Choose the Game");
    EXPECT_EQ(wxJoin(wxArrayString(listSeen.texts.size(), listSeen.texts.data()), '|').ToStdString(),
              "Quillion found ArmA in more than one folder.|Which game shall it work on?");
    EXPECT_EQ(listSeen.list.name.ToStdString(), "Game folders");
}

} // namespace
