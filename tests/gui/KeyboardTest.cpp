#include "gui/MainDialogFixture.h"
#include "support/ScreenGrab.h"

#include <wx/button.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <tuple>
#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

// Keys pressed as a user presses them, through the system's input.
class KeyboardTest : public MainDialogTest {
protected:
    void openFocused()
    {
        game.writeConfig(onDisk(defaultText()));
        open()->Show();
        m_dlg->Raise();
        flushEvents();
        wxMilliSleep(100);
        flushEvents();
    }

    // The control with the focus. wxGTK loses track of it when the keyboard
    // moves into a choice, whose focus lies in a button inside it.
    std::string focused() const
    {
        if (wxWindow* focus = wxWindow::FindFocus())
            return focus->GetName().ToStdString();
#ifdef __WXGTK__
        GtkWidget* inner = gtk_window_get_focus(GTK_WINDOW(m_dlg->GetHandle()));
        if (inner && gtk_widget_is_ancestor(inner, rows()->GetHandle()))
            return rows()->GetName().ToStdString();
#endif
        return "nothing";
    }

    static void press(int key, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator keys;
        keys.Char(key, modifiers);
        handleEvents();
    }

    // The controls that take the focus, in the order they are read: the top
    // strip left to right, then each framed box's rows top to bottom and
    // left to right. Worked out from where they stand on screen.
    std::vector<wxWindow*> readingOrder() const
    {
        std::vector<wxWindow*> controls;
        for (wxWindow* w : m_dlg->GetChildren())
            if (w->AcceptsFocusFromKeyboard())
                controls.push_back(w);
        const int boxesTop = wxWindow::FindWindowByName("saveBtn", m_dlg)->GetRect().GetBottom();
        const int middle = m_dlg->GetClientSize().x / 2;
        auto place = [&](const wxWindow* w) {
            const wxRect r = w->GetRect();
            const int band = r.y < boxesTop ? 0 : (r.x < middle ? 1 : 2);
            return std::make_tuple(band, band == 0 ? 0 : r.y, r.x);
        };
        std::sort(controls.begin(), controls.end(),
                  [&](const wxWindow* a, const wxWindow* b) { return place(a) < place(b); });
        return controls;
    }
};

TEST_F(KeyboardTest, TabGoesThroughTheWindowAsItIsRead)
{
    BoxHook hook;
    openFocused();
    const std::vector<wxWindow*> order = readingOrder();
    ASSERT_EQ(order.size(), 52u);
    EXPECT_EQ(order.front(), rows());
    std::vector<std::string> expected, seen;
    for (wxWindow* w : order)
        expected.push_back(w->GetName().ToStdString());
    expected.push_back(rows()->GetName().ToStdString()); // and round again
    for (size_t i = 0; i <= order.size(); ++i) {
        seen.push_back(focused());
        if (i < order.size())
            press(WXK_TAB);
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], expected[i]) << "after " << i << " presses of Tab";

    // Shift+Tab walks back from the first control to the last.
    std::vector<std::string> back;
    for (int i = 0; i < 3; ++i) {
        press(WXK_TAB, wxMOD_SHIFT);
        back.push_back(focused());
    }
    EXPECT_EQ(back, (std::vector<std::string>{expected[order.size() - 1], expected[order.size() - 2],
                                             expected[order.size() - 3]}));
}

// A focused check box shows a mark: pixels around the box that change with
// the focus, at least 3:1 against what they show without it, enough of them
// to go round the box.
TEST_F(KeyboardTest, FocusedCheckBoxShowsAMarkOfThreeToOne)
{
    BoxHook hook;
    openFocused();
    wxCheckBox* engineOff = box("ZRK_CfgActions_EngineOff_show");
    const wxRect area = engineOff->GetRect().Inflate(4);
    // Reached by the keyboard: GTK shows the focus only to keyboard users.
    box("ZRK_CfgActions_Eject_showWindow")->SetFocus();
    const wxImage without = grab(m_dlg, area);
    press(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), engineOff);
    const wxImage with = grab(m_dlg, area);
    int marked = 0;
    double best = 1;
    ASSERT_EQ(with.GetSize(), without.GetSize());
    for (int y = 0; y < with.GetHeight(); ++y) {
        for (int x = 0; x < with.GetWidth(); ++x) {
            const size_t at = 3 * (static_cast<size_t>(y) * with.GetWidth() + x);
            const double ratio = contrast(without.GetData() + at, with.GetData() + at);
            best = std::max(best, ratio);
            marked += ratio >= 3.0;
        }
    }
    const int side = std::min(engineOff->GetSize().x, engineOff->GetSize().y);
    EXPECT_GE(marked, 2 * side) << "pixels at 3:1 or more; the strongest change is " << best << ":1";
    EXPECT_LT(marked, with.GetWidth() * with.GetHeight() / 2) << "not a mark: most of the picture changed";
}

// Escape is a close request: it asks before anything is lost.
TEST_F(KeyboardTest, EscapeAsksBeforeClosing)
{
    BoxHook hook;
    ExpectBox no("Are you sure you want to exit?\n\nAll unsaved settings will be lost!", "Exit?", wxICON_QUESTION,
                 wxID_NO);
    hook.AddExpectation(no);
    openFocused();
    box("ZRK_CfgActions_Salute_show")->SetFocus();
    flushEvents();
    press(WXK_ESCAPE);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_dlg));
}

} // namespace
