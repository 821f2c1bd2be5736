// Where the program works, for each way it can be started: as designed,
// with a folder, from memory, from what it finds, or from the user's pick.
#include "app/GameFolder.h"
#include "dialogs/GameChooser.h"
#include "platform/Folders.h"
#include "support/GameWorld.h"
#include "support/GuiTest.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/dirdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#ifdef __WXMSW__
#include "support/SystemDialog_win.h"
#endif

#include <cstdio>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

enum class Box { missingFolder, notAGame, noneFound };

struct StartCase {
    const char* name;
    std::function<void(World&)> arrange;
    const char* start;    // where the program starts, in the world
    const char* argument; // the folder given, in the world; nullptr for none
    std::vector<std::pair<Box, const char*>> boxes; // each box said, with the folder it names
    std::vector<const char*> games; // the list of games shown, "outside" for that game; empty: none
    int pick;                       // the row picked in the list; -1 cancels it
    std::vector<const char*> chosen; // the chooser's answers in turn; then it is cancelled
    const char* game;                // where it works: "" as designed, nullptr: it ends
    const char* dataFolder = "Dta";  // the game's data folder, as the game finds it
};

const StartCase startCases[] = {
    {"designed start in the add-on's folder, though another game is remembered and found",
     [](World& w) {
         fs::create_directories(World::makeGame(w.at("games/ArmA")) / "@Quillion");
         World::remember(World::makeGame(w.at("games/Old")));
         World::makeSteamGame(w.places.steam());
     },
     "games/ArmA/@Quillion", nullptr, {}, {}, 0, {}, ""},
    {"designed start one level below the game",
     [](World& w) { fs::create_directories(World::makeGame(w.at("games/ArmA")) / "Missions"); },
     "games/ArmA/Missions", nullptr, {}, {}, 0, {}, ""},
    {"argument: the game's folder", [](World& w) { World::makeGame(w.at("games/ArmA")); }, "elsewhere",
     "games/ArmA", {}, {}, 0, {}, "games/ArmA"},
    {"argument: a folder inside the game, started in another game's add-on folder",
     [](World& w) {
         fs::create_directories(World::makeGame(w.at("games/ArmA")) / "Dta" / "Quillion");
         fs::create_directories(World::makeGame(w.at("games/Other")) / "@Quillion");
     },
     "games/Other/@Quillion", "games/ArmA/Dta/Quillion", {}, {}, 0, {}, "games/ArmA"},
    {"argument: a game of arma.exe alone, in capitals", [](World& w) { World::makeGame(w.at("games/Exe"), "ARMA.EXE"); },
     "elsewhere", "games/Exe", {}, {}, 0, {}, "games/Exe"},
    {"argument: a missing folder ends it", [](World& w) { World::makeSteamGame(w.places.steam()); }, "elsewhere",
     "nowhere", {{Box::missingFolder, "nowhere"}}, {}, 0, {}, nullptr},
    {"argument: a folder that is no game's ends it", [](World& w) { World::makeSteamGame(w.places.steam()); },
     "elsewhere", "elsewhere", {{Box::notAGame, "elsewhere"}}, {}, 0, {}, nullptr},
    {"the game of last time comes before those found",
     [](World& w) {
         World::remember(World::makeGame(w.at("games/Old")));
         World::makeSteamGame(w.places.steam());
     },
     "elsewhere", nullptr, {}, {}, 0, {}, "games/Old"},
    {"a game of last time that is gone is passed over",
     [](World& w) {
         World::remember(World::makeGame(w.at("games/Gone")));
         fs::remove_all(w.at("games/Gone"));
         World::makeSteamGame(w.places.steam());
     },
     "elsewhere", nullptr, {}, {}, 0, {}, "home-steam"},
    {"one game in a second Steam library",
     [](World& w) {
         const fs::path steam = w.places.steam();
         World::listLibraries(steam, {steam, w.at("library 2")});
         World::makeSteamGame(w.at("library 2"));
     },
     "elsewhere", nullptr, {}, {}, 0, {}, "library 2/steamapps/common/ArmA"},
    {"a Steam installation listed in its own libraryfolders.vdf is looked at once",
     [](World& w) {
         const fs::path steam = w.places.steam();
         World::listLibraries(steam, {steam});
         World::makeSteamGame(steam);
     },
     "elsewhere", nullptr, {}, {}, 0, {}, "home-steam"},
    {"a damaged libraryfolders.vdf, a missing library and unreadable folders are skipped",
     [](World& w) {
         const fs::path first = w.places.steam(0);
         World::makeSteamGame(first);
         std::ofstream(first / "steamapps" / "libraryfolders.vdf") << "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\" \"";
         const fs::path second = w.places.steam(1);
         World::listLibraries(second, {w.at("no such library")});
         const fs::path common = second / "steamapps" / "common";
         fs::create_directories(common / "Locked");
         fs::permissions(common / "Locked", fs::perms::none);
         std::error_code ec;
         fs::create_directory_symlink(w.at("no such folder"), common / "Dangling", ec);
     },
     "elsewhere", nullptr, {}, {}, 0, {}, "home-steam"},
    {"the game where its installer put it, outside Steam", [](World& w) { w.outside = World::makeGame(w.places.gameOutsideSteam()); },
     "elsewhere", nullptr, {}, {}, 0, {}, "outside"},
    {"the game below a publisher's folder, outside Steam",
     [](World& w) { w.outside = World::makeGame(w.places.gameOutsideSteam(true)); }, "elsewhere", nullptr, {}, {}, 0,
     {}, "outside"},
    {"a game in the second place Steam may be", [](World& w) { World::makeSteamGame(w.places.steam(1)); },
     "elsewhere", nullptr, {}, {}, 0, {}, "steam:1"},
    {"a game in the third place Steam may be", [](World& w) { World::makeSteamGame(w.places.steam(2)); },
     "elsewhere", nullptr, {}, {}, 0, {}, "steam:2"},
    {"a Steam game whose data folder is in capitals",
     [](World& w) { World::makeSteamGame(w.places.steam(), "DTA"); }, "elsewhere", nullptr, {}, {}, 0, {},
     "home-steam", "DTA"},
    {"a Steam game whose data folder is in small letters",
     [](World& w) { World::makeSteamGame(w.places.steam(), "dta"); }, "elsewhere", nullptr, {}, {}, 0, {},
     "home-steam", "dta"},
    {"the game remembered where the system's setting puts the user's settings",
     [](World& w) {
         w.places.settingsElsewhere();
         World::makeSteamGame(w.places.steam());
     },
     "elsewhere", nullptr, {}, {}, 0, {}, "home-steam"},
    {"two games: the user picks the second",
     [](World& w) {
         World::makeSteamGame(w.places.steam());
         w.outside = World::makeGame(w.places.gameOutsideSteam());
     },
     "elsewhere", nullptr, {}, {"home-steam", "outside"}, 1, {}, "outside"},
    {"two games: the list cancelled ends it",
     [](World& w) {
         World::makeSteamGame(w.places.steam());
         w.outside = World::makeGame(w.places.gameOutsideSteam());
     },
     "elsewhere", nullptr, {}, {"home-steam", "outside"}, -1, {}, nullptr},
    {"none found: a folder that is no game's is refused, then one inside a game is taken",
     [](World& w) { World::makeGame(w.at("games/Hidden")); }, "elsewhere", nullptr,
     {{Box::noneFound, ""}, {Box::notAGame, "elsewhere"}}, {}, 0, {"elsewhere", "games/Hidden/Dta"}, "games/Hidden"},
    {"none found: the chooser cancelled ends it", [](World&) {}, "elsewhere", nullptr, {{Box::noneFound, ""}}, {}, 0,
     {}, nullptr},
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

fs::path resolve(World& w, const char* name)
{
    const std::string n = name;
    if (n == "outside")
        return w.outside;
    if (n == "home-steam")
        return w.places.steam() / "steamapps" / "common" / "ArmA";
    if (n.rfind("steam:", 0) == 0)
        return w.places.steam(std::stoi(n.substr(6))) / "steamapps" / "common" / "ArmA";
    return w.at(n);
}

std::unique_ptr<ExpectBox> expectBox(Box box, const wxString& folder)
{
    switch (box) {
    case Box::missingFolder:
        return std::make_unique<ExpectBox>("The folder " + folder + " does not exist.", "Folder Not Found",
                                           wxICON_ERROR);
    case Box::notAGame:
        return std::make_unique<ExpectBox>(folder + " is not the game's folder: neither it nor any folder above it "
                                                    "holds the game's Dta folder or arma.exe.",
                                           "Not a Game Folder", wxICON_ERROR);
    case Box::noneFound:
        break;
    }
    return std::make_unique<ExpectBox>("Quillion could not find ArmA on this computer.\n\nPlease choose the game's "
                                       "folder: the folder that holds Dta and arma.exe.",
                                       "Game Not Found", wxICON_WARNING);
}

// Answers the list of games as a user would, after checking that it shows
// each game's folder.
class ExpectPick : public wxExpectModalBase<wxSingleChoiceDialog, ExpectPick> {
public:
    ExpectPick(std::vector<fs::path> games, int pick) : m_games(std::move(games)), m_pick(pick) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dlg) const override
    {
        EXPECT_EQ(dlg->GetTitle(), "Choose the Game");
        // The toolkit makes a text of each of the message's lines.
        wxString message;
        for (wxWindow* child : dlg->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                message += (message.empty() ? "" : "\n") + text->GetLabel();
        EXPECT_EQ(message, "Quillion found ArmA in more than one folder.\nWhich game shall it work on?");
        auto* list = dynamic_cast<wxListBox*>(dlg->FindWindow("gameList"));
        EXPECT_TRUE(list);
        if (list) {
            EXPECT_EQ(list->GetCount(), m_games.size());
            for (size_t i = 0; i < m_games.size() && i < list->GetCount(); ++i)
                EXPECT_EQ(list->GetString(static_cast<unsigned>(i)), shownPath(native(m_games[i])));
        }
        if (m_pick < 0)
            return wxID_CANCEL;
        dlg->SetSelection(m_pick);
        return wxID_OK;
    }

private:
    std::vector<fs::path> m_games;
    int m_pick;
};

// A start that ends (the user told why, or cancelling) leaves the world as
// it was, and remembers nothing new.
void expectEndedHavingMadeNothing(const World& w, const std::optional<FilePlace>& place,
                                  const std::set<fs::path>& before, bool remembered)
{
    EXPECT_FALSE(place);
    EXPECT_EQ(w.contents(), before) << "something was made";
    EXPECT_EQ(w.places.remembersAnything(), remembered);
}

class GameStart : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override { m_realChooser = askForGameFolder; }
    void TearDown() override { askForGameFolder = m_realChooser; }

private:
    std::function<bool(wxString&)> m_realChooser;
};

TEST_P(GameStart, WorksInTheRightGame)
{
    const StartCase& c = GetParam();
    World w;
    c.arrange(w);
    const bool remembered = w.places.remembersAnything();
    const std::set<fs::path> before = w.contents();

    BoxHook hook;
    std::vector<std::unique_ptr<ExpectBox>> boxes;
    for (const auto& [box, folder] : c.boxes)
        boxes.push_back(expectBox(box, *folder ? native(w.at(folder)) : wxString()));
    for (const auto& box : boxes)
        hook.AddExpectation(*box); // the chooser, between them, is no dialog of the hook's
    std::vector<fs::path> listed;
    for (const char* g : c.games)
        listed.push_back(resolve(w, g));
    ExpectPick pick(listed, c.pick);
    if (!listed.empty())
        hook.AddExpectation(pick);
    size_t answer = 0;
    askForGameFolder = [&](wxString& chosen) {
        if (answer == c.chosen.size())
            return false;
        chosen = native(w.at(c.chosen[answer++]));
        return true;
    };

    const fs::path cwd = fs::current_path();
    const std::optional<FilePlace> place =
        game::fileToWorkOn(native(w.at(c.start)), c.argument ? native(w.at(c.argument)) : wxString());
    EXPECT_EQ(answer, c.chosen.size());
    EXPECT_EQ(fs::current_path(), cwd) << "the working folder changed";

    if (!c.game) {
        expectEndedHavingMadeNothing(w, place, before, remembered);
        return;
    }
    ASSERT_TRUE(place);
    if (!*c.game) {
        EXPECT_EQ(place->file, designedPlace().file);
        EXPECT_EQ(place->restartArgument, "");
        return;
    }
    // The game's own file by its full path, remembered, and the game's
    // folder given to the restart after Restore Defaults.
    const fs::path expected = resolve(w, c.game);
    const fs::path data = expected / c.dataFolder;
    const fs::path file = data / "Quillion" / "ZRK_cfgActions.hpp";
    EXPECT_TRUE(sameFolder(place->restartArgument, expected)) << place->restartArgument;
    EXPECT_EQ(place->folder1, platform::filePath(native(data)));
    EXPECT_EQ(place->folder2, platform::filePath(native(data / "Quillion")));
    EXPECT_EQ(place->file, platform::filePath(native(file)));
    EXPECT_EQ(place->shownName, native(file));
    EXPECT_EQ(place->shownPath, native(file));
    EXPECT_TRUE(w.places.remembersAnything());
    EXPECT_TRUE(sameFolder(game::Memory().game(), expected));
}

INSTANTIATE_TEST_SUITE_P(Starts, GameStart, ::testing::ValuesIn(startCases),
                         [](const auto& info) { return caseName(info.param.name); });

} // namespace

// The list of games and the folder chooser themselves, shown for real and
// answered as a user answers them, through the system's mouse and keys.
namespace {

// What the program writes on stderr meanwhile, GTK's warnings among it.
class StderrCapture {
public:
    StderrCapture() : m_file(std::tmpfile())
    {
        std::fflush(stderr);
        m_saved = dup(2);
        dup2(fileno(m_file), 2);
    }
    ~StderrCapture()
    {
        restore();
        std::fclose(m_file);
    }

    std::string text()
    {
        restore();
        std::string all;
        std::rewind(m_file);
        for (int c; (c = std::fgetc(m_file)) != EOF;)
            all += static_cast<char>(c);
        return all;
    }

private:
    void restore()
    {
        if (!m_capturing)
            return;
        m_capturing = false;
        std::fflush(stderr);
        if (m_saved >= 0) {
            dup2(m_saved, 2);
            close(m_saved);
        }
    }

    std::FILE* m_file;
    int m_saved = -1; // none where the program had no stderr
    bool m_capturing = true;
};

enum class Act { doubleClickSecondGame, escapeInChooser };

struct UserCase {
    const char* name;
    std::function<void(World&)> arrange;
    std::vector<std::pair<Box, const char*>> boxes; // each box said, with the folder it names
    std::function<std::vector<wxString>(World&)> rows; // the list's rows as shown; nullptr: no list
    Act act;
    const char* game; // where it works, as in the table above; nullptr: it ends
};

fs::path steamGame(World& w)
{
    return w.places.steam() / "steamapps" / "common" / "ArmA";
}

const UserCase userCases[] = {
    {"two games: a double click on the second picks it",
     [](World& w) {
         World::makeSteamGame(w.places.steam());
         w.outside = World::makeGame(w.places.gameOutsideSteam());
     },
     {}, [](World& w) { return std::vector<wxString>{native(steamGame(w)), native(w.outside)}; },
     Act::doubleClickSecondGame, "outside"},
#ifdef __WXGTK__
    // Windows allows no control character in a file's name.
    {"two games, one with a line feed and a tab in its name: shown written out, nothing on stderr",
     [](World& w) {
         World::makeSteamGame(w.places.steam());
         w.outside = World::makeGame(w.places.gameOutsideSteam().parent_path() / "Arm\nA\t2");
     },
     {},
     [](World& w) {
         return std::vector<wxString>{native(steamGame(w)),
                                      native(w.outside.parent_path()) + "/Arm\\x0AA\\x092"};
     },
     Act::doubleClickSecondGame, "outside"},
#endif
    {"none found: Escape in the chooser ends it", [](World&) {}, {{Box::noneFound, ""}}, nullptr,
     Act::escapeInChooser, nullptr},
};

void PrintTo(const UserCase& c, std::ostream* out)
{
    *out << c.name;
}

// Where row `row` of the list is, in the list's own coordinates.
wxPoint pointOfRow(wxListBox* list, int row)
{
    const wxSize size = list->GetClientSize();
    int first = -1, last = -1;
    for (int y = 0; y < size.y; ++y)
        if (list->HitTest(wxPoint(size.x / 4, y)) == row) {
            if (first < 0)
                first = y;
            last = y;
        }
    return first < 0 ? wxDefaultPosition : wxPoint(size.x / 4, (first + last) / 2);
}

#ifdef __WXMSW__
// Windows' own folder chooser, which is no window of the toolkit's.
HWND chooserWindow()
{
    return visibleSystemDialog();
}
#endif

// The user at the screen: waits for the dialog to show, checks what it
// shows, acts once, and should the dialog still be open a few seconds
// later, fails the test and closes it, so that no run hangs.
class AtTheScreen {
public:
    AtTheScreen(Act act, std::vector<wxString> rows) : m_act(act), m_rows(std::move(rows))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { tick(); });
    }

    void shown(wxDialog* dlg)
    {
        m_dlg = dlg;
        m_ticks = 0;
        m_acted = -1;
        m_timer.Start(100);
    }
    void stop() { m_timer.Stop(); }

private:
    bool open() const
    {
#ifdef __WXMSW__
        if (m_act == Act::escapeInChooser)
            return chooserWindow() != nullptr;
#endif
        return m_dlg->IsModal() && m_dlg->IsShownOnScreen();
    }

    void tick()
    {
        ++m_ticks;
        if (m_acted < 0) {
            if (m_ticks < 5 || !open()) {
                if (m_ticks > 100) {
                    ADD_FAILURE() << "the dialog never showed";
                    close();
                }
                return;
            }
            act();
            m_acted = m_ticks;
        } else if (!open()) {
            m_timer.Stop();
        } else if (m_ticks - m_acted > 30) {
            ADD_FAILURE() << (m_act == Act::escapeInChooser ? "Escape left the chooser open"
                                                            : "the double click picked nothing");
            close();
        }
    }

    void act()
    {
        wxUIActionSimulator user;
        if (m_act == Act::escapeInChooser) {
#ifdef __WXMSW__
            SetForegroundWindow(chooserWindow());
#else
            gtk_window_present(GTK_WINDOW(m_dlg->GetHandle()));
#endif
            wxMilliSleep(300);
            wxYield();
            user.Char(WXK_ESCAPE);
            return;
        }
        auto* list = dynamic_cast<wxListBox*>(m_dlg->FindWindow("gameList"));
        ASSERT_TRUE(list);
        ASSERT_EQ(list->GetCount(), m_rows.size());
        for (unsigned i = 0; i < list->GetCount(); ++i)
            EXPECT_EQ(list->GetString(i).utf8_string(), m_rows[i].utf8_string());
        const wxPoint at = pointOfRow(list, 1);
        ASSERT_NE(at, wxDefaultPosition) << "the second game's row is not on screen";
        user.MouseMove(list->ClientToScreen(at));
        wxYield();
        user.MouseDblClick();
    }

    void close()
    {
        m_timer.Stop();
#ifdef __WXMSW__
        if (m_act == Act::escapeInChooser) {
            HWND chooser = chooserWindow();
            PostMessage(chooser ? chooser : GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
            return;
        }
#endif
        m_dlg->EndModal(wxID_CANCEL);
    }

    Act m_act;
    std::vector<wxString> m_rows;
    wxTimer m_timer;
    wxDialog* m_dlg = nullptr;
    int m_ticks = 0;
    int m_acted = -1;
};

class UserAnswers : public ::testing::TestWithParam<UserCase> {
protected:
    void SetUp() override { m_realChooser = askForGameFolder; }
    void TearDown() override { askForGameFolder = m_realChooser; }

    std::function<bool(wxString&)> m_realChooser;
};

TEST_P(UserAnswers, TheRealListAndChooser)
{
    const UserCase& c = GetParam();
    World w;
    c.arrange(w);
    // Where no XDG_RUNTIME_DIR is set, as in the tests, GLib makes its
    // runtime folder in the home's .cache, which a user's home has.
    fs::create_directories(w.at("home/.cache"));
    const bool remembered = w.places.remembersAnything();
    const std::set<fs::path> before = w.contents();

    AtTheScreen user(c.act, c.rows ? c.rows(w) : std::vector<wxString>());
    int dialogs = 0;
    BoxHook hook([&](wxDialog* dlg) {
        if (!dynamic_cast<wxSingleChoiceDialog*>(dlg) && !dynamic_cast<wxDirDialog*>(dlg))
            return false;
        ++dialogs;
        user.shown(dlg);
        return true;
    });
    std::vector<std::unique_ptr<ExpectBox>> boxes;
    for (const auto& [box, folder] : c.boxes)
        boxes.push_back(expectBox(box, *folder ? native(w.at(folder)) : wxString()));
    for (const auto& box : boxes)
        hook.AddExpectation(*box);
    // The real chooser, once: a chooser that came back would come back forever.
    int asked = 0;
    askForGameFolder = [&](wxString& chosen) {
        if (asked++ > 0) {
            ADD_FAILURE() << "the chooser was shown again";
            return false;
        }
        return m_realChooser(chosen);
    };

    StderrCapture stderrText;
    const std::optional<FilePlace> place = game::fileToWorkOn(native(w.at("elsewhere")), wxString());
    user.stop();
    flushEvents();
    EXPECT_EQ(stderrText.text(), "");
    EXPECT_EQ(dialogs, 1);

    if (!c.game) {
        expectEndedHavingMadeNothing(w, place, before, remembered);
        return;
    }
    ASSERT_TRUE(place);
    const fs::path expected = resolve(w, c.game);
    EXPECT_TRUE(sameFolder(place->restartArgument, expected))
        << place->restartArgument << " instead of " << expected.u8string();
}

INSTANTIATE_TEST_SUITE_P(ByHand, UserAnswers, ::testing::ValuesIn(userCases),
                         [](const auto& info) { return caseName(info.param.name); });

} // namespace
