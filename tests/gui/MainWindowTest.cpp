#include "gui/MainDialogFixture.h"
#include "support/FontCheck.h"


namespace {

using MainWindowTest = MainDialogTest;

TEST_F(MainWindowTest, ControlsMatchTheirTable)
{
    BoxHook hook;
    wxExpectAny noFile(wxID_OK);
    hook.AddExpectation(noFile);
    open();
    expectControlsMatch(m_dlg, m_dlg->controls(), EditActionsDlg::controlTable, checkedLayoutScale(m_dlg));
    // Check boxes of one row share an id and still keep their own state.
    box("ZRK_CfgActions_LandGearUp_show")->SetValue(true);
    EXPECT_FALSE(box("ZRK_CfgActions_LandGearUp_showWindow")->GetValue());
    EXPECT_EQ(box("ZRK_CfgActions_LandGearUp_showWindow")->GetId(), 2555);
}

TEST_F(MainWindowTest, WindowIsFixedCentredAndTitled)
{
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    open()->Show();
    flushEvents();
    EXPECT_EQ(m_dlg->GetTitle(), "Quillion");
    const LayoutScale scale = checkedLayoutScale(m_dlg);
    // The client area as designed; the frame is the system's.
    EXPECT_EQ(m_dlg->GetClientSize(), wxSize(scaled(589, scale.x), scaled(315, scale.y)));
    const wxSize size = m_dlg->GetSize();
    EXPECT_FALSE(m_dlg->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(m_dlg->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(m_dlg->HasFlag(wxMINIMIZE_BOX));
    EXPECT_TRUE(m_dlg->HasFlag(wxCLOSE_BOX));
    // A Wayland compositor places the window, unknown to it.
    const wxSize screen = wxGetDisplaySize();
    if (size.x <= screen.x && size.y <= screen.y && !onWayland()) {
        EXPECT_NEAR(m_dlg->GetPosition().x, (screen.x - size.x) / 2, 1);
        EXPECT_NEAR(m_dlg->GetPosition().y, (screen.y - size.y) / 2, 1);
    }
    EXPECT_FALSE(m_dlg->GetIcons().IsEmpty()); // GetIcon() wants the system's size, 48 px at 150 %
}

TEST_F(MainWindowTest, ControlsDoNotOverlapOnScreen)
{
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    open()->Show();
    flushEvents();
    expectNoOverlaps(m_dlg, m_dlg->controls(), EditActionsDlg::controlTable, wxSize(4, 12),
                     checkedLayoutScale(m_dlg));
    expectTextsHoldTheirInk(m_dlg->controls());
    expectTextsShowWhole(m_dlg, m_dlg->controls());
    expectLabelsWhole(m_dlg, m_dlg->controls());
    expectFontsAsDesigned(m_dlg, m_dlg->controls(), EditActionsDlg::controlTable);
    expectEdgesClear(m_dlg);
    // The rows value ("10" the widest) is shown whole beside the arrow.
    wxChoice* choice = rows();
    EXPECT_LE(choice->GetTextExtent("10").x + 16, choice->GetSize().x);
    EXPECT_LE(choice->GetTextExtent("10").y, choice->GetSize().y);
}

// Numbers held here, not read from the table: a wrong table cannot pass by
// being compared with itself. At 100 % they are exact.
TEST_F(MainWindowTest, SpotChecksOfTheDesign)
{
    BoxHook hook;
    wxExpectAny noFile(wxID_OK);
    hook.AddExpectation(noFile);
    open()->Show();
    flushEvents();
    const LayoutScale s = checkedLayoutScale(m_dlg);
    struct Spot {
        const char* name;
        int x, y, width, height;
    } spots[] = {
        {"saveBtn", 503, 17, 65, 22},
        {"ZRK_CfgActions_rows", 247, 22, 37, 21},
        {"ZRK_CfgActions_AutoHover_show", 178, 92, 14, 15},  // left column, first row
        {"ZRK_CfgActions_TurnOut_showWindow", 530, 284, 15, 15}, // right column, last row
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        wxWindow* w = wxWindow::FindWindowByName(spot.name, m_dlg);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetPosition(), wxPoint(scaled(spot.x, s.x), scaled(spot.y, s.y)));
        EXPECT_EQ(w->GetSize().x, scaled(spot.width, s.x));
        if (dynamic_cast<wxChoice*>(w)) {
            EXPECT_LE(w->GetSize().y, scaled(spot.height, s.y)); // the height its font needs
        } else {
            EXPECT_EQ(w->GetSize().y, scaled(spot.height, s.y));
        }
    }
    if (expectedTextScale() == 1.0) {
        EXPECT_EQ(s.x, 1.0);
        EXPECT_EQ(s.y, 1.0);
        EXPECT_EQ(wxWindow::FindWindowByName("saveBtn", m_dlg)->GetRect(), wxRect(503, 17, 65, 22));
    }
}

TEST_F(MainWindowTest, ExitAnsweredNoKeepsEveryEdit)
{
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    ExpectBox no("Are you sure you want to exit?\n\nAll unsaved settings will be lost!", "Exit?", wxICON_QUESTION,
                 wxID_NO);
    hook.AddExpectation(no);
    open()->Show();
    box("ZRK_CfgActions_Salute_show")->SetValue(true);
    rows()->SetSelection(2);
    m_dlg->Close();
    flushEvents();
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_dlg));
    EXPECT_TRUE(box("ZRK_CfgActions_Salute_show")->GetValue());
    EXPECT_EQ(rows()->GetStringSelection(), "3");
}

TEST_F(MainWindowTest, ExitAnsweredYesEndsWithoutSaving)
{
    const std::string bytes = onDisk(defaultText());
    game.writeConfig(bytes);
    BoxHook hook;
    ExpectBox yes("Are you sure you want to exit?\n\nAll unsaved settings will be lost!", "Exit?", wxICON_QUESTION,
                  wxID_YES);
    hook.AddExpectation(yes);
    open()->Show();
    box("ZRK_CfgActions_Salute_show")->SetValue(true);
    m_dlg->Close();
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_dlg));
    flushEvents();
    m_dlg = nullptr;
    EXPECT_EQ(game.readConfig(), bytes);
}

// Moved to a monitor of another DPI, the toolkit gives every control its
// font for that DPI and tells the window; the window then lays itself out
// again at the new scale.
TEST_F(MainWindowTest, DpiChangeLaysTheWindowOutAgain)
{
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    open()->Show();
    flushEvents();
    const LayoutScale before = measureLayoutScale(m_dlg);
    changeDpi(m_dlg, 1.5f);

    const LayoutScale s = measureLayoutScale(m_dlg, wxWindow::FindWindowByName("helpBtn", m_dlg)->GetFont());
    EXPECT_NEAR(s.x, 1.5 * before.x, 0.1 * before.x);
    EXPECT_EQ(m_dlg->GetClientSize(), wxSize(scaled(589, s.x), scaled(315, s.y)));
    EXPECT_EQ(wxWindow::FindWindowByName("saveBtn", m_dlg)->GetRect(),
              wxRect(scaled(503, s.x), scaled(17, s.y), scaled(65, s.x), scaled(22, s.y)));
    EXPECT_EQ(wxWindow::FindWindowByName("ZRK_CfgActions_TurnOut_showWindow", m_dlg)->GetPosition(),
              wxPoint(scaled(530, s.x), scaled(284, s.y)));
    expectNoOverlaps(m_dlg, m_dlg->controls(), EditActionsDlg::controlTable, wxSize(4, 12), s);
    expectTextsHoldTheirInk(m_dlg->controls());
    expectLabelsWhole(m_dlg, m_dlg->controls());
}

} // namespace
