#include "app/Language.h"
#include "dialogs/ActionCatalogue.h"
#include "dialogs/helpDlg.h"
#include "gui/MainDialogFixture.h"
#include "support/FontCheck.h"
#include "support/PseudoLanguage.h"
#include "support/ScreenGrab.h"

#include <cstdlib>
#include <string>
#include <wx/image.h>
#include <wx/translation.h>

// Both windows with every label longer, as translations make them: the
// layout grows where it must and keeps the checks of the design.
namespace {

// With QUILLION_TEST_SHOTS naming a folder, a picture of the window as it
// shows, frame and all where the screen can be read, for a person to judge.
void keepShot(wxWindow* window, const char* name)
{
    const char* folder = std::getenv("QUILLION_TEST_SHOTS");
    if (!folder)
        return;
#if wxUSE_LIBPNG
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxString file = wxString(folder) + "/" + name + ".png";
    const wxBitmapType type = wxBITMAP_TYPE_PNG;
#else
    // Our Windows toolkit has no PNG: a BMP for ImageMagick to turn.
    const wxString file = wxString(folder) + "/" + name + ".bmp";
    const wxBitmapType type = wxBITMAP_TYPE_BMP;
#endif
#ifdef __WXGTK__
    const wxRect area(window->ScreenToClient(window->GetScreenPosition()), window->GetSize());
#else
    const wxRect area(window->GetClientSize());
#endif
    grab(window, area).SaveFile(file, type);
}

// The sentences of the Help window that stand as several texts on one line,
// their parts in reading order.
const std::vector<std::vector<const char*>> sentencesOnOneLine = {
    {"WxStaticText27", "WxStaticText31", "WxStaticText35"},
    {"WxStaticText34", "delCfgPath", "WxStaticText36"},
    {"WxStaticText26", "WxStaticText29"},
};

// Each part of such a sentence follows the one before it with the blank
// that the English parts have at this scale, from where the one's text ends
// to where the next's starts, within a pixel (at 100 %): a text's box,
// which may hold ink past its text, is no measure of it. Their inks never
// touch where the English inks do not.
void expectSentencesReadAsOneLine(helpDlg* help, const LayoutScale& s)
{
    auto english = [&](const char* name) {
        for (const ControlSpec& spec : helpDlg::controlTable)
            if (std::string(spec.name) == name)
                return &spec;
        return static_cast<const ControlSpec*>(nullptr);
    };
    const int leeway = scaled(1, s.x);
    for (const auto& sentence : sentencesOnOneLine)
        for (size_t i = 1; i < sentence.size(); ++i) {
            wxWindow* before = wxWindow::FindWindowByName(sentence[i - 1], help);
            wxWindow* after = wxWindow::FindWindowByName(sentence[i], help);
            const ControlSpec* designedBefore = english(sentence[i - 1]);
            const ControlSpec* designedAfter = english(sentence[i]);
            ASSERT_TRUE(before && after && designedBefore && designedAfter) << sentence[i];
            const wxString beforeText = before->GetLabel(), afterText = after->GetLabel();
            const int blank = placeOf(after).x - (placeOf(before).x + before->GetTextExtent(beforeText).x);
            const int designed = std::max(0, s.apply(designedAfter->pos).x -
                                                 (s.apply(designedBefore->pos).x +
                                                  before->GetTextExtent(designedBefore->label.text).x));
            EXPECT_NEAR(blank, designed, leeway)
                << "\"" << beforeText << "\" and \"" << afterText << "\" stand " << blank
                << " px apart from text to text, where the English parts stand " << designed;
            const int inkBlank = placeOf(after).x + inkOfText(afterText, after->GetFont(), after).x -
                                 (placeOf(before).x + inkOfText(beforeText, before->GetFont(), before).GetRight() + 1);
            const int designedInk =
                s.apply(designedAfter->pos).x + inkOfText(designedAfter->label.text, after->GetFont(), after).x -
                (s.apply(designedBefore->pos).x +
                 inkOfText(designedBefore->label.text, before->GetFont(), before).GetRight() + 1);
            EXPECT_GE(inkBlank, std::min(designedInk, 1))
                << "the inks of \"" << beforeText << "\" and \"" << afterText << "\" stand " << inkBlank
                << " px apart, where the English inks stand " << designedInk;
        }
}

class PseudoLanguage : public MainDialogTest {
protected:
    // The main window shown, in the made-up language.
    EditActionsDlg* openPseudo()
    {
        game.writeConfig(onDisk(defaultText()));
        open();
        speakPseudo(m_dlg, EditActionsDlg::designClientSize, EditActionsDlg::controlTable, m_dlg->controls());
        m_dlg->Show();
        flushEvents();
        return m_dlg;
    }

    wxWindow* named(const char* name) const { return wxWindow::FindWindowByName(name, m_dlg); }

    // Each row's check boxes stand under the headings of their column:
    // the middle of a box within its heading's text, and every box of a
    // column at one place across.
    void expectBoxesUnderTheirHeadings()
    {
        const char* const headings[2][2] = {{"WxStaticText3", "WxStaticText4"}, {"WxStaticText30", "WxStaticText31"}};
        const size_t rows = actionCatalogue.size() / 2; // in each frame
        for (size_t row = 0; row < actionCatalogue.size(); ++row) {
            const size_t half = row / rows;
            const ActionRow& top = actionCatalogue[half * rows];
            const char* boxes[2] = {actionCatalogue[row].showBox, actionCatalogue[row].permBox};
            for (int column = 0; column < 2; ++column) {
                wxWindow* heading = named(headings[half][column]);
                wxWindow* box = named(boxes[column]);
                wxWindow* first = named(column ? top.permBox : top.showBox);
                const wxRect ink = inkOfText(heading->GetLabel(), heading->GetFont(), heading);
                const int middle = box->GetRect().GetLeft() + box->GetSize().x / 2;
                EXPECT_GE(middle, placeOf(heading).x + ink.GetLeft()) << boxes[column];
                EXPECT_LE(middle, placeOf(heading).x + ink.GetRight()) << boxes[column];
                EXPECT_GT(box->GetPosition().y, heading->GetRect().GetBottom()) << boxes[column];
                EXPECT_EQ(box->GetPosition().x, first->GetPosition().x) << boxes[column];
            }
        }
    }

    // Each text that needs more room than the design's label keeps the
    // layout's gap, grown with the scale, between its ink and what follows
    // it on its line (a row's label and its check box, a heading and the
    // next heading), or the design's own room where that is less.
    void expectGrownTextsKeepTheirGap(const LayoutScale& s)
    {
        const auto& table = EditActionsDlg::controlTable;
        const auto& made = m_dlg->controls();
        for (size_t i = 0; i < made.size(); ++i) {
            wxWindow* text = made[i];
            const wxString label = text->GetLabel();
            const int designed = text->GetTextExtent(table[i].label.text).x;
            if (table[i].kind != Kind::StaticText || text->HasFlag(wxST_NO_AUTORESIZE) ||
                text->GetTextExtent(label).x <= designed)
                continue;
            const wxRect line = text->GetRect();
            size_t next = made.size();
            for (size_t n = 0; n < made.size(); ++n) {
                const wxRect r = made[n]->GetRect();
                if (table[n].kind == Kind::StaticBox || table[n].kind == Kind::StaticLine ||
                    placeOf(made[n]).x <= placeOf(text).x || r.y > line.GetBottom() || line.y > r.GetBottom())
                    continue;
                if (next == made.size() || placeOf(made[n]).x < placeOf(made[next]).x)
                    next = n;
            }
            if (next == made.size())
                continue;
            const int designRoom = s.apply(table[next].pos).x - s.apply(table[i].pos).x - designed;
            const int least = std::max(0, std::min(scaled(6, s.x), designRoom));
            const int inkEnd = placeOf(text).x + inkOfText(label, text->GetFont(), text).GetRight() + 1;
            EXPECT_GE(placeOf(made[next]).x - inkEnd, least)
                << text->GetName() << " \"" << label << "\" before " << made[next]->GetName();
        }
    }

    // The main window as shown holds its labels: grown from the design
    // where it had to, as high as designed, and every check of the design.
    LayoutScale expectMainWindowHoldsItsLabels()
    {
        const LayoutScale s = checkedLayoutScale(m_dlg);
        const wxSize client = m_dlg->GetClientSize();
        EXPECT_GE(client.x, scaled(589, s.x));
        EXPECT_EQ(client.y, scaled(315, s.y));
        EXPECT_EQ(client, laidOutClientSize(m_dlg));
        expectGrownFromDesign(m_dlg->controls(), EditActionsDlg::controlTable, s);
        expectNoOverlaps(m_dlg, m_dlg->controls(), EditActionsDlg::controlTable, wxSize(4, 12), s);
        expectTextsHoldTheirInk(m_dlg->controls());
        expectTextsShowWhole(m_dlg, m_dlg->controls());
        expectLabelsWhole(m_dlg, m_dlg->controls());
        expectFontsAsDesigned(m_dlg, m_dlg->controls(), EditActionsDlg::controlTable);
        expectEdgesClear(m_dlg);
        expectBoxesUnderTheirHeadings();
        expectGrownTextsKeepTheirGap(s);
        return s;
    }

    // The same for a Help window, shown.
    static LayoutScale expectHelpWindowHoldsItsLabels(helpDlg* help)
    {
        const LayoutScale s = checkedLayoutScale(help);
        EXPECT_GE(help->GetClientSize().x, scaled(614, s.x));
        EXPECT_EQ(help->GetClientSize().y, scaled(502, s.y));
        EXPECT_EQ(help->GetClientSize(), laidOutClientSize(help));
        expectGrownFromDesign(help->controls(), helpDlg::controlTable, s);
        expectNoOverlaps(help, help->controls(), helpDlg::controlTable, wxSize(5, 9), s);
        expectTextsHoldTheirInk(help->controls());
        expectTextsShowWhole(help, help->controls());
        expectLabelsWhole(help, help->controls());
        expectSentencesReadAsOneLine(help, s);
        expectFontsAsDesigned(help, help->controls(), helpDlg::controlTable);
        expectEdgesClear(help);
        return s;
    }
};

TEST_F(PseudoLanguage, MainWindowGrowsToHoldItsLabels)
{
    BoxHook hook;
    openPseudo();
    const LayoutScale s = expectMainWindowHoldsItsLabels();
    EXPECT_GT(m_dlg->GetClientSize().x, scaled(589, s.x)) << "the window did not grow";
    keepShot(m_dlg, "main-window-pseudo");
}

TEST_F(PseudoLanguage, BackInEnglishTheMainWindowIsAsDesigned)
{
    BoxHook hook;
    openPseudo();
    std::array<wxString, EditActionsDlg::controlCount> english;
    for (size_t i = 0; i < english.size(); ++i)
        english[i] = EditActionsDlg::controlTable[i].label;
    relabel(m_dlg, EditActionsDlg::designClientSize, EditActionsDlg::controlTable, m_dlg->controls(),
            [&](size_t i, const wxString&) { return english[i]; });
    flushEvents();
    const LayoutScale s = checkedLayoutScale(m_dlg);
    expectControlsMatch(m_dlg, m_dlg->controls(), EditActionsDlg::controlTable, s);
    EXPECT_EQ(m_dlg->GetClientSize(), wxSize(scaled(589, s.x), scaled(315, s.y)));
}

// Moved to a monitor of another DPI, the window lays itself out again for
// the labels it shows, not for the design's.
TEST_F(PseudoLanguage, GrowthHoldsAfterADpiChange)
{
    BoxHook hook;
    openPseudo();
    changeDpi(m_dlg, 1.5f);

    const LayoutScale s = measureLayoutScale(m_dlg, named("helpBtn")->GetFont());
    EXPECT_GT(m_dlg->GetClientSize().x, scaled(589, s.x));
    EXPECT_EQ(m_dlg->GetClientSize(), laidOutClientSize(m_dlg));
    expectGrownFromDesign(m_dlg->controls(), EditActionsDlg::controlTable, s);
    expectNoOverlaps(m_dlg, m_dlg->controls(), EditActionsDlg::controlTable, wxSize(4, 12), s);
    expectTextsHoldTheirInk(m_dlg->controls());
    expectBoxesUnderTheirHeadings();
}

TEST_F(PseudoLanguage, HelpWindowGrowsToHoldItsLabels)
{
    helpDlg* help = new helpDlg(nullptr, 1, "Help - Quillion", wxDefaultPosition, wxDefaultSize,
                                wxDEFAULT_DIALOG_STYLE);
    speakPseudo(help, helpDlg::designClientSize, helpDlg::controlTable, help->controls());
    help->Show();
    flushEvents();
    const LayoutScale s = expectHelpWindowHoldsItsLabels(help);
    EXPECT_GT(help->GetClientSize().x, scaled(614, s.x)) << "the window did not grow";
    keepShot(help, "help-window-pseudo");
    help->Destroy();
    flushEvents();
}

// The windows in the language that QUILLION_TEST_LANGUAGE names, from its
// catalogue: the layout runs repeat the checks above in every language.
class LayoutInLanguage : public PseudoLanguage {
protected:
    void SetUp() override
    {
        const char* code = std::getenv("QUILLION_TEST_LANGUAGE");
        if (!code || !*code)
            GTEST_SKIP() << "no language named";
        language = code;
        useLanguage(language);
        ASSERT_TRUE(wxTranslations::Get() && wxTranslations::Get()->IsLoaded("quillion")) << language;
    }
    void TearDown() override
    {
        PseudoLanguage::TearDown();
        wxTranslations::Set(nullptr);
    }
    std::string language;
};

TEST_F(LayoutInLanguage, MainWindowHoldsItsLabels)
{
    BoxHook hook;
    game.writeConfig(onDisk(defaultText()));
    open()->Show();
    flushEvents();
    expectMainWindowHoldsItsLabels();
    keepShot(m_dlg, ("main-window-" + language).c_str());
}

TEST_F(LayoutInLanguage, HelpWindowHoldsItsLabels)
{
    helpDlg* help = new helpDlg(nullptr, 1, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    help->Show();
    flushEvents();
    expectHelpWindowHoldsItsLabels(help);
    keepShot(help, ("help-window-" + language).c_str());
    help->Destroy();
    flushEvents();
}

} // namespace
