#include "gui/MainDialogFixture.h"

#include <sys/stat.h>

namespace {

const std::string question =
    "Would you like to restore the config file to default?\n\nThis will undo any changes you have saved.";
const std::string done = "ZRK_cfgActions.hpp successfully reverted to defaults!\n\nThe application will now restart.";

class RestoreTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        m_realRestarter = EditActionsDlg::restarter;
        EditActionsDlg::restarter = [this](const std::string& executable, const wxString& argument) {
            EXPECT_EQ(argument, "") << "the designed start restarts as it started";
            restarts.push_back({executable, std::filesystem::current_path().string()});
            return restartWorks;
        };
    }
    void TearDown() override
    {
        EditActionsDlg::restarter = m_realRestarter;
        MainDialogTest::TearDown();
    }

    struct Restart {
        std::string executable;
        std::string cwd;
    };
    std::vector<Restart> restarts;
    bool restartWorks = true;

private:
    std::function<bool(const std::string&, const wxString&)> m_realRestarter;
};

TEST_F(RestoreTest, CancelChangesNothing)
{
    const std::string bytes = "#define ZRK_CfgActions_rows 3\n";
    game.writeConfig(bytes);
    BoxHook hook;
    wxExpectAny loadReport(wxID_OK);
    ExpectBox cancel(question, "Restore Defaults", wxICON_INFORMATION, wxID_CANCEL);
    hook.AddExpectation(loadReport);
    hook.AddExpectation(cancel);
    open()->Show();
    click(2461);
    flushEvents();
    EXPECT_EQ(game.readConfig(), bytes);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_dlg));
    EXPECT_TRUE(restarts.empty());
}

TEST_F(RestoreTest, OkCreatesTheFoldersWritesTheDefaultsAndRestarts)
{
    std::filesystem::remove_all(game.root() / "Dta");
    BoxHook hook;
    wxExpectAny loadReport(wxID_OK);
    ExpectBox ok(question, "Restore Defaults", wxICON_INFORMATION, wxID_OK);
    ExpectBox doneBox(done, "Done!", wxICON_INFORMATION);
    hook.AddExpectation(loadReport);
    hook.AddExpectation(ok);
    hook.AddExpectation(doneBox);
    open()->Show();
    const std::string cwd = std::filesystem::current_path().string();
    click(2461);
    // Destroyed without the "Exit?" question: the hook would fail on it.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_dlg));
    flushEvents();
    m_dlg = nullptr;

    const std::string disk = game.readConfig();
    EXPECT_EQ(disk.size(), 9785u);
    EXPECT_EQ(disk, onDisk(defaultText()));
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_EQ(restarts[0].executable, std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(restarts[0].cwd, cwd);
}

// When the new instance cannot be started, the user is told which program
// to start by hand, instead of the program just ending.
TEST_F(RestoreTest, RestartThatFailsNamesTheProgramToStart)
{
    game.writeConfig(onDisk(defaultText()));
    restartWorks = false;
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    BoxHook hook;
    ExpectBox ok(question, "Restore Defaults", wxICON_INFORMATION, wxID_OK);
    ExpectBox doneBox(done, "Done!", wxICON_INFORMATION);
    ExpectBox failed("Quillion could not be started again. The defaults are restored; please start it "
                     "yourself:\n\n" + self,
                     "Fatal Error", wxICON_ERROR);
    hook.AddExpectation(ok);
    hook.AddExpectation(doneBox);
    hook.AddExpectation(failed);
    open()->Show();
    click(2461);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_dlg));
    flushEvents();
    m_dlg = nullptr;
    EXPECT_EQ(restarts.size(), 1u);
}

TEST_F(RestoreTest, UnwritableFileIsReportedAndKept)
{
    const std::string bytes = onDisk(withValue(defaultText(), "ZRK_CfgActions_rows", "3"));
    game.writeConfig(bytes);
    ::chmod(game.configPath().c_str(), 0444);
    BoxHook hook;
    ExpectBox ok(question, "Restore Defaults", wxICON_INFORMATION, wxID_OK);
    ExpectBox error("Could not write to ..\\Dta\\Quillion\\ZRK_cfgActions.hpp !\nPermission denied.\n\nThe file "
                    "was left as it was; nothing has been restored.",
                    "Fatal Error", wxICON_ERROR);
    hook.AddExpectation(ok);
    hook.AddExpectation(error);
    open()->Show();
    click(2461);
    flushEvents();
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_dlg));
    EXPECT_EQ(game.readConfig(), bytes);
    EXPECT_TRUE(restarts.empty());
}

} // namespace
