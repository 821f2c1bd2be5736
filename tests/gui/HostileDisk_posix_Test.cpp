// What the disk may hold that a careless finder would trip over: a linked
// or upper-case data folder, a game folder's name with a backslash, a
// remembered game that is relative, huge, a folder or a link, loops in
// Wine's Program Files, and a library path that is not UTF-8. The program
// started outside the game still works on the game's own file and makes
// nothing anywhere else. (A name with a line feed is in the game list's
// own test, which shows the real list.)
#include "config/DefaultConfig.h"
#include "config/TextFile.h"
#include "dialogs/EditActionsDlg.h"
#include "platform/Folders.h"
#include "support/GameWorld.h"
#include "support/GuiTest.h"

#include <sys/stat.h>
#include <wx/choice.h>

#include <functional>
#include <optional>

namespace {

// The bytes that Restore Defaults must leave on the disk: the built-in text in its on-disk form,
// so that a restored file can be compared whole.
std::string defaults()
{
    std::string bytes;
    config::appendTextAsDisk(bytes, std::string(defaultConfigText, defaultConfigLength));
    return bytes;
}

// The default file with three menu rows and a Unix line end on every line:
// a reading shows by the rows, a save by the line ends it turns to CR LF.
std::string threeRowsWithUnixLines()
{
    std::string text(defaultConfigText, defaultConfigLength);
    const std::string rows = "#define ZRK_CfgActions_rows 5";
    // `rows` is 29 characters long, so the offset 28 from its start is the 5, which becomes 3 in
    // place. The default text must hold this very line; change both together.
    text[text.find(rows) + rows.size() - 1] = '3';
    return text;
}

// Makes the missing parent folders first, as ofstream makes none. Binary mode keeps the line ends
// as given, and the temporary stream is closed at the end of its statement, so the bytes can be
// read back at once. An existing file is replaced.
void writeFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& file)
{
    return readBytes(file.string());
}

// Where the remembered game is kept, as a line "Game=<folder>". Cases plant this file before the
// finder runs and look at it afterwards.
fs::path settingsFile(World& w)
{
    return w.at("home/.config/quillion/quillion.conf");
}

// Everything in the world but the home folder (the remembered game lives
// there), to see that nothing was made or changed anywhere else.
std::map<fs::path, std::string> outsideHome(World& w)
{
    std::map<fs::path, std::string> all;
    for (const fs::path& p : w.contents()) {
        // rfind with position 0 can only match at the start, so this asks whether the path begins
        // with the home folder's.
        if (p.string().rfind(w.at("home").string(), 0) == 0)
            continue;
        // symlink_status does not follow links, so a link is listed with empty contents, like a
        // folder, and its target is not read through it. A path that appears or vanishes still
        // changes the map.
        all[p] = fs::is_regular_file(fs::symlink_status(p)) ? readFile(p) : std::string();
    }
    return all;
}

// Opens the main window on `place`, as the program does once it knows
// where to work, and lets `act` use it.
void withMainWindow(const FilePlace& place, const std::function<void(EditActionsDlg&)>& act)
{
    auto* dialog = new EditActionsDlg(place, nullptr, 1, "Action Menu Entries");
    dialog->Show();
    act(*dialog);
    // `act` may already have led the window to close itself; Destroy is called only if it is not
    // yet waiting for deletion. flushEvents then lets wx carry the deletion out before the next
    // window opens.
    if (!wxTheApp->IsScheduledForDestruction(dialog))
        dialog->Destroy();
    flushEvents();
}

// Hands the event straight to the button's handler, so it returns only when the handler is done,
// including any message boxes that the hook answers. The button must exist, as FindWindow's result
// is used unchecked.
void click(EditActionsDlg& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(event);
}

int rowsShown(EditActionsDlg& dialog)
{
    // The selection counts from 0: the third entry, 2, means three rows. With nothing selected, -1
    // gives 0, which matches no expected count.
    return dynamic_cast<wxChoice*>(dialog.FindWindow("ZRK_CfgActions_rows"))->GetSelection() + 1;
}

// Saves through the window: the file read shows three rows, and Save!
// says it saved.
void saveThroughWindow(const FilePlace& place)
{
    // The hook must be in place before the window opens and outlive it, as boxes may come up at
    // any time in between.
    BoxHook hook;
    ExpectBox saved("Save successful!\n\nIf you have ArmA running you must restart it for the changes to take "
                    "effect.",
                    "Saved!", wxICON_INFORMATION);
    hook.AddExpectation(saved);
    withMainWindow(place, [](EditActionsDlg& dialog) {
        // The planted file says 3 where the built-in defaults say 5, so a window that fell back on
        // the defaults would be found out here.
        EXPECT_EQ(rowsShown(dialog), 3) << "the file read is not the game's";
        click(dialog, 2462);
    });
}

// Saves through the window (see saveThroughWindow), which changes the
// game's file at `file` in the world, and nothing else outside the home.
void saveChangesOnly(World& w, const FilePlace& place, const char* file)
{
    auto before = outsideHome(w);
    saveThroughWindow(place);
    // `file` names the place where the bytes really lie: for a linked Dta, the path on the other
    // disk and not the one through the link.
    const fs::path saved = w.at(file);
    // The file was planted with Unix line ends, so a CR LF in it can only come from the save.
    EXPECT_NE(readFile(saved).find("\r\n"), std::string::npos) << "the game's file was not saved";
    // Only this entry is brought up to date. Any other file changed, made or removed since the
    // snapshot still makes the two maps differ.
    before[saved] = readFile(saved);
    EXPECT_EQ(outsideHome(w), before);
}

// Restores the defaults through the window, where the file is still
// missing; the restart is asked for with the game's folder.
void restoreThroughWindow(const FilePlace& place, const fs::path& game)
{
    BoxHook hook;
    ExpectBox unread("Could not read from " + place.shownPath + " !\nThe file is most likely corrupted or missing."
                     "\n\nIt is recommended you RESTORE DEFAULTS to re-create it.",
                     "Fatal Error", wxICON_ERROR);
    ExpectBox ask("Would you like to restore the config file to default?\n\nThis will undo any changes you have "
                  "saved.",
                  "Restore Defaults", wxICON_INFORMATION, wxID_OK);
    ExpectBox done(place.shownName + " successfully reverted to defaults!\n\nThe application will now restart.",
                   "Done!", wxICON_INFORMATION);
    // Added in the order in which the boxes come up: the first as the window fails to read the
    // file, the other two during the click on Restore Defaults.
    hook.AddExpectation(unread);
    hook.AddExpectation(ask);
    hook.AddExpectation(done);
    const auto realRestarter = EditActionsDlg::restarter;
    wxString restartedWith;
    EditActionsDlg::restarter = [&](const std::string&, const wxString& argument) {
        restartedWith = argument;
        return true;
    };
    withMainWindow(place, [](EditActionsDlg& dialog) { click(dialog, 2461); });
    EditActionsDlg::restarter = realRestarter;
    EXPECT_TRUE(sameFolder(restartedWith, game)) << restartedWith;
}

// One disk to try. `arrange` builds it before the finder runs, and `check` gets the place that the
// finder chose. `name` also becomes the test's name by way of caseName.
struct HostileCase {
    const char* name;
    std::function<void(World&)> arrange;
    const char* argument; // the folder given; nullptr: none, started in "elsewhere"
    std::function<void(World&, const FilePlace&)> check;
};

const HostileCase hostileCases[] = {
    {"a Dta folder that is a link to another disk: its file is read and saved there, nothing made elsewhere",
     [](World& w) {
         World::makeGame(w.at("games/ArmA"), "arma.exe");
         writeFile(w.at("other disk/data/Quillion/ZRK_cfgActions.hpp"), threeRowsWithUnixLines());
         // A relative link counts from the folder that holds it: from games/ArmA, two steps up is
         // the world's root, then "other disk/data". The next case links by a full path, so both
         // kinds are tried.
         fs::create_directory_symlink("../../other disk/data", w.at("games/ArmA/Dta"));
     },
     "games/ArmA",
     [](World& w, const FilePlace& place) { saveChangesOnly(w, place, "other disk/data/Quillion/ZRK_cfgActions.hpp"); }},
    {"a linked Dta without Quillion: Restore Defaults makes it inside the linked folder only",
     [](World& w) {
         World::makeGame(w.at("games/ArmA"), "arma.exe");
         fs::create_directories(w.at("other disk/data"));
         fs::create_directory_symlink(w.at("other disk/data"), w.at("games/ArmA/Dta"));
     },
     "games/ArmA",
     [](World& w, const FilePlace& place) {
         // Taken after the finder has run, so only what the restore itself makes is counted.
         const auto before = w.contents();
         restoreThroughWindow(place, w.at("games/ArmA"));
         EXPECT_EQ(readFile(w.at("other disk/data/Quillion/ZRK_cfgActions.hpp")), defaults());
         std::set<fs::path> made;
         for (const fs::path& p : w.contents())
             if (!before.count(p) && p.string().rfind(w.at("home").string(), 0) != 0)
                 made.insert(p);
         // An exact set: the Quillion folder and its file, both at their real place. Anything
         // more, such as a backup left behind, fails.
         EXPECT_EQ(made, (std::set<fs::path>{w.at("other disk/data/Quillion"),
                                             w.at("other disk/data/Quillion/ZRK_cfgActions.hpp")}));
     }},
    {"an upper-case DTA beside ARMA.EXE: its file is read and saved, no second Dta made",
     [](World& w) {
         World::makeGame(w.at("games/ARMA"), "ARMA.EXE");
         writeFile(w.at("games/ARMA/DTA/Quillion/ZRK_cfgActions.hpp"), threeRowsWithUnixLines());
     },
     "games/ARMA",
     [](World& w, const FilePlace& place) { saveChangesOnly(w, place, "games/ARMA/DTA/Quillion/ZRK_cfgActions.hpp"); }},
    {"an upper-case DTA without Quillion: Restore Defaults makes DTA/Quillion, no second Dta",
     [](World& w) { World::makeGame(w.at("games/ARMA"), "DTA"); }, "games/ARMA",
     [](World& w, const FilePlace& place) {
         restoreThroughWindow(place, w.at("games/ARMA"));
         EXPECT_EQ(readFile(w.at("games/ARMA/DTA/Quillion/ZRK_cfgActions.hpp")), defaults());
         // On a file system that tells case apart, Dta and DTA are two folders, so a second one
         // would show here.
         EXPECT_FALSE(fs::exists(w.at("games/ARMA/Dta")));
     }},
    {"a game folder whose name holds a backslash: its own file is read and saved",
     [](World& w) {
         World::makeGame(w.at("games/Arm\\A"));
         // A decoy: if the backslash were turned into a slash, the path would lead here. The
         // folder exists, so a misdirected save would succeed, and saveChangesOnly would then see
         // the extra file.
         fs::create_directories(w.at("games/Arm/A/Dta/Quillion"));
         writeFile(w.at("games/Arm\\A/Dta/Quillion/ZRK_cfgActions.hpp"), threeRowsWithUnixLines());
     },
     "games/Arm\\A",
     [](World& w, const FilePlace& place) { saveChangesOnly(w, place, "games/Arm\\A/Dta/Quillion/ZRK_cfgActions.hpp"); }},
    {"a relative remembered game is passed over, and the game found is remembered by its full path",
     [](World& w) {
         World::makeGame(w.at("Games/ArmA"));
         // Counted from "elsewhere", the folder given as the start, this path does lead to a real
         // game. It must be passed over for being relative, not for leading nowhere.
         writeFile(settingsFile(w), "Game=../Games/ArmA\n");
         World::makeSteamGame(w.places.steam());
     },
     nullptr,
     [](World& w, const FilePlace& place) {
         EXPECT_TRUE(sameFolder(place.restartArgument, w.places.steam() / "steamapps/common/ArmA"));
         EXPECT_EQ(readFile(settingsFile(w)), "Game=" + (w.places.steam() / "steamapps/common/ArmA").string() + "\n");
     }},
    {"a remembered-game file far too large to be ours is passed over and replaced",
     [](World& w) {
         std::string huge = "Game=" + World::makeGame(w.at("games/Old")).string() + "\n";
         // The first line stays valid and names a real game, so only the size, 20 MiB of padding,
         // speaks against the file.
         huge.resize(20 * 1024 * 1024, '#');
         writeFile(settingsFile(w), huge);
         World::makeSteamGame(w.places.steam());
     },
     nullptr,
     [](World& w, const FilePlace& place) {
         EXPECT_TRUE(sameFolder(place.restartArgument, w.places.steam() / "steamapps/common/ArmA"));
         // Under 1024 bytes, the file was replaced, not added to.
         EXPECT_LT(fs::file_size(settingsFile(w)), 1024u);
     }},
    {"a remembered-game file that is a folder: left alone, nothing made beside it",
     [](World& w) {
         // Makes a folder at the settings file's own path, so it can be neither read nor written
         // as a file.
         fs::create_directories(settingsFile(w));
         World::makeSteamGame(w.places.steam());
     },
     nullptr,
     [](World& w, const FilePlace&) {
         EXPECT_TRUE(fs::is_empty(settingsFile(w)));
         // The one entry counted is the folder itself; a temporary file left beside it would make
         // two.
         EXPECT_EQ(std::distance(fs::directory_iterator(settingsFile(w).parent_path()), fs::directory_iterator()), 1);
     }},
    {"a remembered-game file that links into the user's dotfiles stays a link, its target rewritten",
     [](World& w) {
         writeFile(w.at("home/dotfiles/quillion.conf"), "Game=/nowhere\n");
         // Set outright, as the mode of a newly written file depends on the umask. The check wants
         // 0644, so the rewrite must take away the write bits of group and others.
         fs::permissions(w.at("home/dotfiles/quillion.conf"), fs::perms(0666));
         fs::create_directories(settingsFile(w).parent_path());
         // From home/.config/quillion, two steps up is home, then dotfiles/quillion.conf.
         fs::create_symlink("../../dotfiles/quillion.conf", settingsFile(w));
         World::makeSteamGame(w.places.steam());
     },
     nullptr,
     [](World& w, const FilePlace&) {
         EXPECT_TRUE(fs::is_symlink(settingsFile(w)));
         const fs::path target = w.at("home/dotfiles/quillion.conf");
         EXPECT_EQ(readFile(target), "Game=" + (w.places.steam() / "steamapps/common/ArmA").string() + "\n");
         EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0644)) << "writable by others";
     }},
    {"a remembered-game file that links to a device stays a link, and nothing is written",
     [](World& w) {
         fs::create_directories(settingsFile(w).parent_path());
         // /dev/zero never ends, so a finder that read to the end of the file would hang here.
         fs::create_symlink("/dev/zero", settingsFile(w));
         World::makeSteamGame(w.places.steam());
     },
     nullptr,
     [](World& w, const FilePlace&) {
         // read_symlink gives the link's own text without following it, so a link replaced by a
         // plain file would fail.
         EXPECT_EQ(fs::read_symlink(settingsFile(w)), "/dev/zero");
         EXPECT_EQ(std::distance(fs::directory_iterator(settingsFile(w).parent_path()), fs::directory_iterator()), 1);
     }},
    {"a new remembered-game file is not writable by others, whatever the umask",
     [](World& w) {
         World::makeSteamGame(w.places.steam());
         ::umask(0);
     },
     nullptr,
     [](World& w, const FilePlace&) {
         // With the umask at 0 nothing is masked out, so 0644 must be the mode the program itself
         // asks for or sets.
         EXPECT_EQ(fs::status(settingsFile(w)).permissions() & fs::perms::all, fs::perms(0644));
     }},
    {"links back up in Wine's Program Files: the one game is found once",
     [](World& w) {
         const fs::path programFiles = w.places.gameOutsideSteam().parent_path().parent_path();
         // Each link leads back to its own folder, so a search that followed them would have 40
         // ways on at the first level, 1600 at the second, and so on. It would also meet the one
         // game under many paths.
         for (int i = 0; i < 40; ++i)
             fs::create_directory_symlink(".", programFiles / ("loop" + std::to_string(i)));
         fs::create_directory_symlink("..", programFiles / "Bohemia Interactive" / "up");
         World::makeGame(w.places.gameOutsideSteam());
     },
     nullptr,
     [](World& w, const FilePlace& place) {
         EXPECT_TRUE(sameFolder(place.restartArgument, w.places.gameOutsideSteam()));
     }},
    {"a Steam library whose path is not UTF-8 is searched by its very bytes",
     [](World& w) {
         // The byte E8 is è in Latin-1. In UTF-8 it would open a three-byte sequence, but a plain
         // "q" follows, so the name is not valid UTF-8.
         const fs::path library = w.dir.path() / std::string("Biblioth\xE8que");
         World::listLibraries(w.places.steam(), {library});
         World::makeSteamGame(library);
     },
     nullptr,
     [](World& w, const FilePlace& place) {
         const std::string file = w.dir.path().string() + "/Biblioth\xE8que/steamapps/common/ArmA/Dta/Quillion/"
                                                          "ZRK_cfgActions.hpp";
         // The path for opening the file keeps the raw byte, while the path for display has the
         // same letter as proper UTF-8, C3 A8. Opening the shown path would miss the folder.
         EXPECT_EQ(place.file, file);
         EXPECT_EQ(place.shownPath, wxString::FromUTF8(w.dir.path().string() + "/Biblioth\xC3\xA8que/steamapps/"
                                                                                  "common/ArmA/Dta/Quillion/"
                                                                                  "ZRK_cfgActions.hpp"));
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's sentence instead of the
// struct's raw bytes.
void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostileDisk : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileDisk, WorksOnTheGamesOwnFileAndNothingElse)
{
    const HostileCase& c = GetParam();
    World w;
    // The umask can only be read by setting it, so it is set to 022 for a moment and put back on
    // the next line.
    const mode_t umask = ::umask(022);
    ::umask(umask);
    c.arrange(w);
    std::optional<FilePlace> place;
    {
        // This hook goes away with its block, before `check` sets up hooks of its own for the
        // boxes it expects.
        BoxHook hook; // no box and no list is expected: every case has one game
        place = game::fileToWorkOn(native(w.at("elsewhere")), c.argument ? native(w.at(c.argument)) : wxString());
    }
    ::umask(umask); // as it was, whatever a case set
    // ASSERT_TRUE returns at once on failure, so it stands after the umask is restored; otherwise
    // a case that set it to 0 would affect the tests after it.
    ASSERT_TRUE(place);
    c.check(w, *place);
}

// GoogleTest takes only letters, digits and underscores in these names and refuses duplicates, so
// the sentences go through caseName and must stay distinct after it.
INSTANTIATE_TEST_SUITE_P(Finder, HostileDisk, ::testing::ValuesIn(hostileCases),
                         [](const auto& info) { return caseName(info.param.name); });

} // namespace
