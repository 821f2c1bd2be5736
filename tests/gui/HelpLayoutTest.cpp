#include "dialogs/helpDlg.h"
#include "support/ControlCheck.h"
#include "support/GuiTest.h"

namespace {

TEST(HelpLayout, ControlsMatchTheirTableAndFit)
{
    // Whatever the caller passes, the dialog sets its own title and size.
    helpDlg* help = new helpDlg(nullptr, 1, "anything", wxPoint(1, 1), wxSize(10, 10), wxDEFAULT_DIALOG_STYLE);
    help->Show();
    flushEvents();
    EXPECT_EQ(help->GetTitle(), "Help - Quillion");
    EXPECT_EQ(help->GetSize(), wxSize(620, 527));
    expectControlsMatch(help, helpDlg::controlTable);
    EXPECT_EQ(wxWindow::FindWindowByName("versionNum", help)->GetLabel(), "Version: 0.1.1");
    wxString credit = wxWindow::FindWindowByName("author", help)->GetLabel();
    EXPECT_TRUE(credit.StartsWith("@2009 ")) << credit;
    EXPECT_EQ(credit.Find('\n'), wxNOT_FOUND);
    EXPECT_EQ(wxWindow::FindWindowByName("author", help)->GetPosition().x, 13);
    EXPECT_EQ(wxWindow::FindWindowByName("noModsPath", help)->GetLabel(),
              "\"X:\\ArmA Install\\arma.exe\" -mod=@Quillion");
    EXPECT_EQ(wxWindow::FindWindowByName("cfgLocation", help)->GetLabel(),
              "ArmA Install\\Dta\\Quillion\\ZRK_cfgActions.hpp");
    expectNoOverlaps(help);
    help->Destroy();
    flushEvents();
}

} // namespace
