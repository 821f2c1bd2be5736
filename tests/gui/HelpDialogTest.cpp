#include "config/ProgramStrings.h"
#include "dialogs/helpDlg.h"
#include "gui/MainDialogFixture.h"
#include "resources/QuillionIcon.h"
#include "support/ControlCheck.h"

#include <cstring>
#include <wx/image.h>
#include <wx/timer.h>

namespace {

// The Help dialogs opened during a test, as the hook saw them.
class HelpTest : public MainDialogTest {
protected:
    void SetUp() override { game.writeConfig(onDisk(defaultText())); }

    // Opens Help through its button and runs it for real; `whileOpen` runs
    // inside its modal loop and must close it. It runs from a timer, as
    // input from a user would arrive, not from an idle callback; a guard
    // ends the loop if the window never closes, so the test cannot hang.
    void runHelp(std::function<void(helpDlg*)> whileOpen)
    {
        wxTimer act, guard;
        BoxHook hook([&](wxDialog* dlg) {
            auto* help = dynamic_cast<helpDlg*>(dlg);
            if (help) {
                shown.push_back(help);
                act.Bind(wxEVT_TIMER, [=](wxTimerEvent&) { whileOpen(help); });
                guard.Bind(wxEVT_TIMER, [=](wxTimerEvent&) {
                    ADD_FAILURE() << "Help did not close";
                    help->EndModal(wxID_CANCEL);
                });
                act.StartOnce(100);
                guard.StartOnce(10000);
            }
            return help != nullptr;
        });
        click(2460);
        guard.Stop();
        EXPECT_TRUE(m_dlg->IsEnabled() && !wxTheApp->IsScheduledForDestruction(m_dlg))
            << "the main window takes input again";
        flushEvents();
    }

    // A click on Close, and the close request that a window manager sends
    // for the close box.
    static void clickClose(helpDlg* help)
    {
        wxWindow* button = help->FindWindow(1346);
        wxCommandEvent event(wxEVT_BUTTON, 1346);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    static void closeBox(helpDlg* help) { gtk_window_close(GTK_WINDOW(help->GetHandle())); }

    std::vector<helpDlg*> shown;
};

TEST_F(HelpTest, ShowsItsTextsAndClosesWithTheButtonOrTheCloseBox)
{
    {
        BoxHook none;
        open()->Show();
    }
    runHelp([&](helpDlg* help) {
        EXPECT_TRUE(help->IsModal());
        EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(help->GetHandle())))
            << "the main window takes no input while Help is open";
        EXPECT_EQ(help->GetTitle(), "Help - Quillion");
        clickClose(help);
    });
    runHelp(closeBox);
    ASSERT_EQ(shown.size(), 2u);
    for (helpDlg* help : shown)
        EXPECT_FALSE(wxTopLevelWindows.Find(help)) << "Help was not destroyed";
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_dlg));
}

TEST_F(HelpTest, BothWindowsShowTheSameIcon)
{
    // The XPM's shape: header, 141 colours with "None" first, 32 rows.
    const char* const* xpm = quillionIconXpm;
    EXPECT_STREQ(xpm[0], "32 32 141 2");
    EXPECT_NE(std::string(xpm[1]).find("c None"), std::string::npos);
    for (int i = 2; i <= 141; ++i)
        EXPECT_EQ(std::string(xpm[i]).find("None"), std::string::npos) << xpm[i];
    for (int row = 0; row < 32; ++row)
        EXPECT_EQ(std::strlen(xpm[142 + row]), 64u) << row;

    {
        BoxHook none;
        open()->Show();
    }
    wxImage main;
    runHelp([&](helpDlg* help) {
        wxImage helpIcon = wxBitmap(help->GetIcon()).ConvertToImage();
        main = wxBitmap(m_dlg->GetIcon()).ConvertToImage();
        ASSERT_TRUE(main.IsOk());
        EXPECT_EQ(main.GetSize(), wxSize(32, 32));
        EXPECT_EQ(helpIcon.GetSize(), main.GetSize());
        EXPECT_EQ(0, std::memcmp(helpIcon.GetData(), main.GetData(), 32 * 32 * 3));
        closeBox(help);
    });
}

} // namespace
