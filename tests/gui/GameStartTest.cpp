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
        EXPECT_FALSE(place);
        EXPECT_EQ(w.contents(), before) << "something was made";
        EXPECT_EQ(w.places.remembersAnything(), remembered);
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
