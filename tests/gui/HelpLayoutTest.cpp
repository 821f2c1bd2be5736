/*
 * Opens the real Help window and holds it against helpDlg::controlTable: places, sizes, fonts and
 * whole texts, first as it starts and then after a change of DPI. Design numbers pass through
 * scaled() with a measured LayoutScale, so the same figures serve at different font sizes. The
 * last test turns the font check on itself: lose() takes one part of a control's native font, and
 * expectFontsAsDesigned must then complain in the right words. Events are pumped after Show, so
 * that measuring sees a laid-out window, and again after Destroy, which only queues a top-level
 * window for deletion.
 */
#include "dialogs/helpDlg.h"
#include "support/FontCheck.h"
#include "support/GuiTest.h"

#include <gtest/gtest-spi.h>

#include <cwchar>

namespace {

TEST(HelpLayout, ControlsMatchTheirTableAndFit)
{
    // Whatever the caller passes, the dialog sets its own title and size.
    helpDlg* help = new helpDlg(nullptr, 1, "anything", wxPoint(1, 1), wxSize(10, 10), wxDEFAULT_DIALOG_STYLE);
    help->Show();
    flushEvents();
    EXPECT_EQ(help->GetTitle(), "Help - Quillion");
    const LayoutScale s = checkedLayoutScale(help);
    // The client area is compared, not the whole window, as borders and title bar differ between
    // desktops.
    EXPECT_EQ(help->GetClientSize(), wxSize(scaled(614, s.x), scaled(502, s.y)));
    expectControlsMatch(help, help->controls(), helpDlg::controlTable, s);
    // A number held here, not read from the table.
    EXPECT_EQ(wxWindow::FindWindowByName("closeBtn", help)->GetRect(),
              wxRect(scaled(386, s.x), scaled(449, s.y), scaled(86, s.x), scaled(22, s.y)));
    EXPECT_EQ(wxWindow::FindWindowByName("versionNum", help)->GetLabel(), "Version: 0.1.1");
    wxString credit = wxWindow::FindWindowByName("author", help)->GetLabel();
    EXPECT_TRUE(credit.StartsWith("@2009 ")) << credit;
    EXPECT_EQ(credit.Find('\n'), wxNOT_FOUND);
    EXPECT_EQ(wxWindow::FindWindowByName("author", help)->GetPosition().x, scaled(13, s.x));
    EXPECT_EQ(wxWindow::FindWindowByName("noModsPath", help)->GetLabel(),
              "\"X:\\ArmA Install\\arma.exe\" -mod=@Quillion");
    EXPECT_EQ(wxWindow::FindWindowByName("cfgLocation", help)->GetLabel(),
              "ArmA Install\\Dta\\Quillion\\ZRK_cfgActions.hpp");
    expectNoOverlaps(help, help->controls(), helpDlg::controlTable, wxSize(5, 9), s);
    expectTextsHoldTheirInk(help->controls());
    expectTextsShowWhole(help, help->controls());
    expectLabelsWhole(help, help->controls());
    expectFontsAsDesigned(help, help->controls(), helpDlg::controlTable);
    expectEdgesClear(help);
    help->Destroy();
    flushEvents();
}

// Moved to a monitor of another DPI, the window lays itself out again with
// every text whole: the italic paths lean past their extent.
TEST(HelpWindowDpi, ChangeKeepsEveryTextWhole)
{
    helpDlg* help = new helpDlg(nullptr, 1, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    help->Show();
    flushEvents();
    changeDpi(help, 1.5f);
    // The scale is measured afresh from the Close button's font: one taken before the change would
    // give the old pixel sizes for 614 by 502.
    const LayoutScale s = measureLayoutScale(help, wxWindow::FindWindowByName("closeBtn", help)->GetFont());
    EXPECT_EQ(help->GetClientSize(), wxSize(scaled(614, s.x), scaled(502, s.y)));
    expectNoOverlaps(help, help->controls(), helpDlg::controlTable, wxSize(5, 9), s);
    expectTextsHoldTheirInk(help->controls());
    help->Destroy();
    flushEvents();
}

// The font check fails a text that has lost any one part of its font,
// however wx remembers it: the part taken from the native control as a
// theme or a toolkit's slip would take it.
enum class Loss { Face, Size, Weight, Slant, Underline };

// Works on the native control and goes round wxWindow::SetFont, so a check that trusted only wx's
// own record of the font would miss the loss. A failed ASSERT here leaves this function only; the
// calling test runs on.
void lose(wxWindow* control, Loss loss)
{
#ifdef __WXGTK__
    GtkLabel* label = labelOf(control);
    ASSERT_NE(label, nullptr);
    const char* css = nullptr;
    switch (loss) {
    case Loss::Face: css = "* { font-family: \"DejaVu Serif\"; }"; break;
    case Loss::Size: css = "* { font-size: 12pt; }"; break;
    case Loss::Weight: css = "* { font-weight: normal; }"; break;
    case Loss::Slant: css = "* { font-style: normal; }"; break;
    // The underline is a Pango attribute of the label, not CSS. Returning here also keeps the null
    // css from reaching the provider below.
    case Loss::Underline: gtk_label_set_attributes(label, nullptr); return;
    }
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css, -1, nullptr);
    // One above the user priority, the rule wins over theme, application and user styles. Added to
    // this label's own style context, it leaves the other controls alone.
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(label)), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_USER + 1);
    // The style context holds its own reference; this gives up ours.
    g_object_unref(provider);
#else
    auto* hwnd = static_cast<HWND>(control->GetHandle());
    LOGFONTW logical{};
    // The font in use is read first and one field of it changed, so the other parts stay as they
    // were.
    ASSERT_TRUE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof logical, &logical));
    switch (loss) {
    case Loss::Face: wcscpy(logical.lfFaceName, L"DejaVu Serif"); break;
    // A negative lfHeight asks for a character height, without internal leading: at 96 DPI, 12 pt
    // gives -16.
    case Loss::Size: logical.lfHeight = -MulDiv(12, control->GetDPI().y, 72); break;
    case Loss::Weight: logical.lfWeight = FW_NORMAL; break;
    case Loss::Slant: logical.lfItalic = FALSE; break;
    case Loss::Underline: logical.lfUnderline = FALSE; break;
    }
    // Lives as long as the test program: the window may use it to the end.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(CreateFontIndirectW(&logical)), TRUE);
#endif
}

TEST(FontCheck, FailsATextThatLostAnyPartOfItsFont)
{
    // `drawn` runs from a closing quote to ", not", so a part too many fails as well: "16 pt bold
    // underlined" does not match "16 pt underlined".
    const struct {
        const char* control;
        Loss loss;
        const char* drawn; // how the check describes what it finds
    } cases[] = {
        {"WxStaticText30", Loss::Face, "\" is drawn in DejaVu Serif 8 pt, not"},
        {"WxStaticText1", Loss::Size, "\" is drawn in Segoe UI 12 pt bold underlined, not"},
        {"WxStaticText1", Loss::Weight, "\" is drawn in Segoe UI 16 pt underlined, not"},
        {"delCfgPath", Loss::Slant, "\" is drawn in Segoe UI 8 pt, not"},
        {"WxStaticText1", Loss::Underline, "\" is drawn in Segoe UI 16 pt bold, not"},
        {"closeBtn", Loss::Face, "\" is drawn in DejaVu Serif 8 pt, not"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " losing part " + std::to_string(int(c.loss)));
        // Each case gets a new window, as a loss stays with its control.
        helpDlg* help = new helpDlg(nullptr, 1, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        help->Show();
        flushEvents();
        lose(wxWindow::FindWindowByName(c.control, help), c.loss);
        flushEvents();
        testing::TestPartResultArray failures;
        {
            // Within this block the check's failures go into the array instead of failing the
            // test. The block ends before the EXPECTs below, whose failures must count.
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            expectFontsAsDesigned(help, help->controls(), helpDlg::controlTable);
        }
        std::string said;
        for (int i = 0; i < failures.size(); ++i)
            said += failures.GetTestPartResult(i).message() + std::string("\n");
        // The space and quote after the name keep WxStaticText1 from matching a longer name such
        // as WxStaticText10.
        EXPECT_NE(said.find(std::string(c.control) + " \""), std::string::npos) << said;
        EXPECT_NE(said.find(c.drawn), std::string::npos) << said;
#ifdef __WXGTK__
        // A static text's loss shows on the screen as well.
        if (dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName(c.control, help))) {
            // closeBtn is not a wxStaticText, so its case skips this.
            EXPECT_NE(said.find("pixels bare that its table's font marks"), std::string::npos) << said;
        }
#endif
        help->Destroy();
        flushEvents();
    }
}

} // namespace
