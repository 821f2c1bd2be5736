#include "gui/MainDialogFixture.h"
#include "support/ControlCheck.h"


namespace {

using MainWindowTest = MainDialogTest;

TEST_F(MainWindowTest, ControlsMatchTheirTable)
{
    BoxHook hook;
    wxExpectAny noFile(wxID_OK);
    hook.AddExpectation(noFile);
    open();
    expectControlsMatch(m_dlg, EditActionsDlg::controlTable);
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
    EXPECT_EQ(m_dlg->GetSize(), wxSize(595, 340));
    EXPECT_FALSE(m_dlg->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(m_dlg->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(m_dlg->HasFlag(wxMINIMIZE_BOX));
    EXPECT_TRUE(m_dlg->HasFlag(wxCLOSE_BOX));
    const wxSize screen = wxGetDisplaySize();
    EXPECT_NEAR(m_dlg->GetPosition().x, (screen.x - 595) / 2, 1);
    EXPECT_NEAR(m_dlg->GetPosition().y, (screen.y - 340) / 2, 1);
    EXPECT_TRUE(m_dlg->GetIcon().IsOk());
}

TEST_F(MainWindowTest, ControlsDoNotOverlapOnScreen)
{
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    open()->Show();
    flushEvents();
    expectNoOverlaps(m_dlg);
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

} // namespace
