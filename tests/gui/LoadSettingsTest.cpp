#include "dialogs/ActionCatalogue.h"
#include "gui/MainDialogFixture.h"

namespace {

const std::string loadHeader = "ZRK_cfgActions.hpp is corrupted!\nIt is recommended you RESTORE DEFAULTS.\n\n";
const std::string couldNotRead =
    "Could not read from ..\\Dta\\Quillion\\ZRK_cfgActions.hpp !\nThe file is most likely corrupted or "
    "missing.\n\nIt is recommended you RESTORE DEFAULTS to re-create it.";

std::string badLine(const std::string& key, const std::string& value)
{
    return key + " returned bad value: >" + value + "<\n";
}

// Show? and Permanent? of the 24 rows, top to bottom, left column first,
// as the default file sets them.
const std::pair<bool, bool> defaultTicks[24] = {
    {1, 0}, {1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0},
    {1, 0}, {1, 1}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {1, 0},
};

using LoadTest = MainDialogTest;

TEST_F(LoadTest, ValidFileShowsNoBoxAndTheTicksOfTheFile)
{
    game.writeConfig(onDisk(withValue(defaultText(), "ZRK_CfgActions_rows", "7")));
    BoxHook hook;
    open();
    for (size_t row = 0; row < 24; ++row) {
        EXPECT_EQ(box(actionCatalogue[row].showBox)->GetValue(), defaultTicks[row].first) << actionCatalogue[row].label;
        EXPECT_EQ(box(actionCatalogue[row].permBox)->GetValue(), defaultTicks[row].second) << actionCatalogue[row].label;
    }
    EXPECT_EQ(rows()->GetStringSelection(), "7");
    EXPECT_EQ(m_dlg->GetTitle(), "Quillion");
}

TEST_F(LoadTest, MissingFileGivesOneBoxAndLeavesEverythingUnticked)
{
    BoxHook hook;
    ExpectBox box1(couldNotRead, "Fatal Error", wxICON_ERROR);
    hook.AddExpectation(box1);
    open();
    for (const ActionRow& row : actionCatalogue) {
        EXPECT_FALSE(box(row.showBox)->GetValue());
        EXPECT_FALSE(box(row.permBox)->GetValue());
    }
    EXPECT_EQ(rows()->GetStringSelection(), "10");
    EXPECT_EQ(rows()->GetCount(), 10u);
}

struct RowsCase {
    const char* value; // null: the entry is missing
    const char* shown;
    bool warns;
};

void PrintTo(const RowsCase& c, std::ostream* os)
{
    *os << (c.value ? c.value : "missing");
}

class RowsEntryTest : public MainDialogTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(RowsEntryTest, ValidatesTheRowsEntry)
{
    const RowsCase& c = GetParam();
    game.writeConfig(onDisk(withValue(defaultText(), "ZRK_CfgActions_rows", c.value)));
    BoxHook hook;
    ExpectBox warning("ZRK_CfgActions_rows out of range (0), setting to 5.", "Warning", wxICON_WARNING);
    ExpectBox report(loadHeader + badLine("ZRK_CfgActions_rows", c.value ? c.value : "null"), "Fatal Error",
                     wxICON_ERROR);
    hook.AddExpectation(c.warns ? warning : report);
    open();
    EXPECT_EQ(rows()->GetStringSelection(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Values, RowsEntryTest,
                         ::testing::Values(RowsCase{"0", "5", true}, RowsCase{"11", "10", false},
                                           RowsCase{"abc", "10", false}, RowsCase{nullptr, "10", false},
                                           RowsCase{"01", "10", false}),
                         [](const auto& info) { return caseName(info.param.value ? info.param.value : "missing"); });

TEST_F(LoadTest, MultiStemRowIsTickedWhenAnyKeyIsOn)
{
    std::string text = defaultText();
    text = withValue(text, "ZRK_CfgActions_NVGoggles_show", "0");
    text = withValue(text, "ZRK_CfgActions_NVGogglesOff_show", "1");
    text = withValue(text, "ZRK_CfgActions_HandGunOn_showWindow", "2");
    text = withValue(text, "ZRK_CfgActions_HandGunOnStand_showWindow", "1");
    game.writeConfig(onDisk(text));
    BoxHook hook;
    ExpectBox report(loadHeader + badLine("ZRK_CfgActions_HandGunOn_showWindow", "2"), "Fatal Error", wxICON_ERROR);
    hook.AddExpectation(report);
    open();
    EXPECT_TRUE(box("nvgShow")->GetValue());
    EXPECT_FALSE(box("nvgPerm")->GetValue());
    EXPECT_TRUE(box("handgunSwitchPerm")->GetValue());
}

TEST_F(LoadTest, BadGearValueIsReportedTwice)
{
    game.writeConfig(onDisk(withValue(defaultText(), "ZRK_CfgActions_Gear_show", "x")));
    BoxHook hook;
    std::string line = badLine("ZRK_CfgActions_Gear_show", "x");
    ExpectBox report(loadHeader + line + line, "Fatal Error", wxICON_ERROR);
    hook.AddExpectation(report);
    open();
    EXPECT_FALSE(box("ZRK_CfgActions_Gear_show")->GetValue());
    EXPECT_TRUE(box("ZRK_CfgActions_Gear_showWindow")->GetValue());
}

// 58 flag keys missing make 60 bad values ("Gear" counts twice): still the
// report. Without the rows entry too, all 61 fail: the short message.
TEST_F(LoadTest, ReportTurnsIntoCouldNotReadOnlyWhenAllChecksFail)
{
    for (bool rowsToo : {false, true}) {
        SCOPED_TRACE(rowsToo ? "rows entry missing too" : "rows entry present");
        std::string text = rowsToo ? "" : "#define ZRK_CfgActions_rows 4\n";
        std::string expected = loadHeader;
        auto keys = [](const ActionRow& row) {
            std::vector<std::string> out;
            for (int pass = row.loadedTwice ? 2 : 1; pass > 0; --pass)
                for (const char* stem : row.stems)
                    for (const char* suffix : {"_show", "_showWindow"})
                        out.push_back(flagKey(stem, suffix));
            return out;
        };
        for (bool multi : {true, false})
            for (const ActionRow& row : actionCatalogue)
                if ((row.stems.size() > 1) == multi)
                    for (const std::string& key : keys(row))
                        expected += badLine(key, "null");
        EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 3 + 60);
        game.writeConfig(text);
        BoxHook hook;
        ExpectBox box1(rowsToo ? couldNotRead : expected, "Fatal Error", wxICON_ERROR);
        hook.AddExpectation(box1);
        open();
        EXPECT_EQ(rows()->GetStringSelection(), rowsToo ? "10" : "4");
        m_dlg->Destroy();
        flushEvents();
        m_dlg = nullptr;
    }
}

// A damaged file can hold any byte; each one must show in the report.
TEST_F(LoadTest, BadBytesAreShownReadably)
{
    std::string text = withValue(defaultText(), "ZRK_CfgActions_Salute_show", "\xff\x01\xe9");
    game.writeConfig(onDisk(text));
    BoxHook hook;
    wxString expected = wxString(loadHeader) + "ZRK_CfgActions_Salute_show returned bad value: >" +
                        wxString::FromUTF8("\xc3\xbf") + "\\x01" + wxString::FromUTF8("\xc3\xa9") + "<\n";
    ExpectBox report(expected, "Fatal Error", wxICON_ERROR);
    hook.AddExpectation(report);
    open();
}

} // namespace
