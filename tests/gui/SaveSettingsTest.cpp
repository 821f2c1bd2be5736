#include "config/ConfigEntry.h"
#include "dialogs/ActionCatalogue.h"
#include "gui/MainDialogFixture.h"

namespace {

const std::string saved =
    "Save successful!\n\nIf you have ArmA running you must restart it for the changes to take effect.";
const std::string saveHeader = "There was an error while saving to ZRK_cfgActions.hpp!\nIt is recommended you RESTORE DEFAULTS.\n\n";

std::string notFound(const std::string& key)
{
    return "Entry " + key + " not found! Unable to update its value!\n";
}

// Every key that saving writes, in its order.
std::vector<std::string> savedKeys()
{
    std::vector<std::string> keys;
    for (const ActionRow& row : actionCatalogue)
        if (row.stems.size() > 1)
            for (const char* suffix : {"_show", "_showWindow"})
                for (const char* stem : row.stems)
                    keys.push_back(flagKey(stem, suffix));
    keys.push_back("ZRK_CfgActions_rows");
    for (const ActionRow& row : actionCatalogue)
        if (row.stems.size() == 1)
            for (const char* suffix : {"_show", "_showWindow"})
                keys.push_back(flagKey(row.stems[0], suffix));
    return keys;
}

using SaveTest = MainDialogTest;

TEST_F(SaveTest, WritesEveryEntryAndLeavesTheOthers)
{
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    ExpectBox ok(saved, "Saved!", wxICON_INFORMATION);
    hook.AddExpectation(ok);
    open();
    box("nvgShow")->SetValue(true);
    box("handgunSwitchPerm")->SetValue(true);
    box("handgunSwitchShow")->SetValue(false);
    box("ZRK_CfgActions_Salute_showWindow")->SetValue(true);
    box("ZRK_CfgActions_LandGearUp_showWindow")->SetValue(true);
    rows()->SetSelection(9);
    click(2462);

    const std::string path = game.configPath();
    EXPECT_EQ(savedKeys().size(), 59u);
    for (const std::string& key : savedKeys())
        EXPECT_NE(getValue(path, key), "null") << key;
    for (const char* stem : {"NVGoggles", "NVGogglesOff"})
        EXPECT_EQ(getValue(path, flagKey(stem, "_show")), "1") << stem;
    for (const char* stem : {"HandGunOff", "HandGunOffStand", "HandGunOn", "HandGunOnStand"}) {
        EXPECT_EQ(getValue(path, flagKey(stem, "_show")), "0") << stem;
        EXPECT_EQ(getValue(path, flagKey(stem, "_showWindow")), "1") << stem;
    }
    EXPECT_EQ(getValue(path, "ZRK_CfgActions_rows"), "10");
    EXPECT_EQ(getValue(path, "ZRK_CfgActions_Salute_showWindow"), "1");
    EXPECT_EQ(getValue(path, "ZRK_CfgActions_LandGearUp_show"), "1");
    EXPECT_EQ(getValue(path, "ZRK_CfgActions_LandGearUp_showWindow"), "1");
    // Outside the catalogue: value and comment as they were.
    const std::string disk = game.readConfig();
    EXPECT_NE(disk.find("#define ZRK_CfgActions_Heal_show 1\t// 1\r\n"), std::string::npos);
    EXPECT_NE(disk.find("#define ZRK_CfgActions_Salute_showWindow 1\r\n"), std::string::npos);
}

TEST_F(SaveTest, TicksSurviveSavingAndANewWindow)
{
    game.writeConfig(onDisk(defaultText()));
    {
        BoxHook hook;
        ExpectBox ok(saved, "Saved!", wxICON_INFORMATION);
        hook.AddExpectation(ok);
        open();
        for (size_t row = 0; row < actionCatalogue.size(); ++row) {
            box(actionCatalogue[row].showBox)->SetValue(row % 2 == 0);
            box(actionCatalogue[row].permBox)->SetValue(row % 3 == 0);
        }
        rows()->SetSelection(0);
        click(2462);
        m_dlg->Destroy();
        flushEvents();
    }
    BoxHook hook;
    open();
    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        EXPECT_EQ(box(actionCatalogue[row].showBox)->GetValue(), row % 2 == 0) << actionCatalogue[row].label;
        EXPECT_EQ(box(actionCatalogue[row].permBox)->GetValue(), row % 3 == 0) << actionCatalogue[row].label;
    }
    EXPECT_EQ(rows()->GetStringSelection(), "1");
}

// A file edited in Notepad may end without a line end: the entry on that
// last line loads and saves like any other, and the file still ends there.
TEST_F(SaveTest, EntryOnALastLineWithoutLineEndLoadsAndSaves)
{
    const std::string key = "ZRK_CfgActions_Salute_showWindow";
    game.writeConfig(onDisk(withValue(defaultText(), key, nullptr)) + "#define " + key + " 1");
    BoxHook hook;
    ExpectBox ok(saved, "Saved!", wxICON_INFORMATION);
    hook.AddExpectation(ok);
    open();
    EXPECT_TRUE(box(key.c_str())->GetValue());
    box(key.c_str())->SetValue(false);
    click(2462);
    const std::string disk = game.readConfig(), last = "\r\n#define " + key + " 0";
    EXPECT_EQ(disk.rfind(last), disk.size() - last.size());
}

TEST_F(SaveTest, MissingEntryGivesOneLineAndTheRestIsWritten)
{
    game.writeConfig(onDisk(withValue(defaultText(), "ZRK_CfgActions_Salute_show", nullptr)));
    BoxHook hook;
    wxExpectAny loadReport(wxID_OK);
    ExpectBox report(saveHeader + notFound("ZRK_CfgActions_Salute_show"), "Fatal Error", wxICON_ERROR);
    hook.AddExpectation(loadReport);
    hook.AddExpectation(report);
    open();
    box("ZRK_CfgActions_TurnOut_showWindow")->SetValue(true);
    click(2462);
    EXPECT_EQ(getValue(game.configPath(), "ZRK_CfgActions_TurnOut_showWindow"), "1");
}

TEST_F(SaveTest, FailuresReportedByCount)
{
    const std::string couldNotWrite =
        "Could not write to ZRK_cfgActions.hpp !\nThe file is most likely corrputed or missing.\n\nIt is "
        "recommended you RESTORE DEFAULTS to re-create it.";
    // Only the rows entry left: 58 failures, the full report.
    std::string report = saveHeader;
    for (const std::string& key : savedKeys())
        if (key != "ZRK_CfgActions_rows")
            report += notFound(key);
    struct Case {
        const char* name;
        std::string file; // empty: no file at all
        std::string expected;
    } cases[] = {
        {"all but one missing", "#define ZRK_CfgActions_rows 5\n", report},
        {"file missing", "", couldNotWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(game.configPath());
        if (!c.file.empty())
            game.writeConfig(c.file);
        {
            BoxHook hook;
            wxExpectAny loadReport(wxID_OK); // what loading says is covered elsewhere
            hook.AddExpectation(loadReport);
            open();
        }
        flushEvents();
        BoxHook hook;
        ExpectBox box1(c.expected, "Fatal Error", wxICON_ERROR);
        hook.AddExpectation(box1);
        click(2462);
        EXPECT_EQ(std::filesystem::exists(game.configPath()), !c.file.empty());
        m_dlg->Destroy();
        flushEvents();
        m_dlg = nullptr;
    }
}

// A read-only file holds every entry, so the fault is the replace: one box
// that names the system's reason, and the bytes stay as they were.
TEST_F(SaveTest, FileThatCannotBeReplacedIsReportedOnce)
{
#ifdef _WIN32
    const std::string reason = "Access denied"; // Wine's text for ERROR_ACCESS_DENIED
#else
    const std::string reason = "Permission denied";
#endif
    const std::string bytes = onDisk(defaultText());
    game.writeConfig(bytes);
    namespace fs = std::filesystem;
    fs::permissions(game.configPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    BoxHook hook;
    ExpectBox error("Could not write to ..\\Dta\\Quillion\\ZRK_cfgActions.hpp !\n" + reason +
                        ".\n\nThe file was left as it was; nothing has been saved.",
                    "Fatal Error", wxICON_ERROR);
    hook.AddExpectation(error);
    open();
    box("ZRK_CfgActions_Salute_showWindow")->SetValue(false);
    click(2462);
    fs::permissions(game.configPath(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(game.readConfig(), bytes);
}

} // namespace
