#include "app/GameFolder.h"

#include "config/KeyValues.h"
#include "config/ProgramStrings.h"
#include "dialogs/GameChooser.h"
#include "dialogs/GamePicker.h"
#include "dialogs/MessageBox.h"
#include "platform/Filesystem.h"
#include "platform/Folders.h"
#include "platform/GameSearch.h"
#include "platform/UserSettings.h"

#include <set>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

namespace game {

namespace {

// Where the game of last time is kept (see UserSettings).
const char* const gameKey = "Game";

// Steam's file is a few kilobytes; a huge one is no library list.
const size_t largestLibraryList = 16 * 1024 * 1024;

wxString absoluteFolder(const wxString& folder, const wxString& base = wxString())
{
    wxFileName name = wxFileName::DirName(folder);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE, base);
    return name.GetPath();
}

wxString inside(const wxString& folder, const wxString& name)
{
    return folder + wxFileName::GetPathSeparator() + name;
}

// The game's names are ASCII, and match in any letter case, as Windows
// matches them.
bool sameName(const std::string& name, const char* wanted)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    size_t i = 0;
    for (; i < name.size() && wanted[i]; ++i)
        if (lower(name[i]) != lower(wanted[i]))
            return false;
    return i == name.size() && !wanted[i];
}

bool holdsGame(const platform::FolderListing& listing)
{
    for (const platform::FolderEntry& e : listing.entries)
        if ((e.folder && sameName(e.name, "Dta")) || (e.file && sameName(e.name, "arma.exe")))
            return true;
    return false;
}

// The game folders in and below the places searched.
class Search {
public:
    // Looks at `folder` and, while `depth` is left, the folders below it.
    void look(const wxString& folder, int depth)
    {
        m_walk.walk(folder, depth, [this](const std::string& path, const platform::FolderListing& listing) {
            if (!holdsGame(listing))
                return true;
            if (m_games.insert(listing.id).second)
                games.push_back(absoluteFolder(platform::fromFileSystem(path)));
            return false;
        });
    }

    std::vector<wxString> games;

private:
    platform::FolderWalk m_walk;
    std::set<platform::FolderId> m_games;
};

// The libraries a Steam installation knows: itself and those its
// libraryfolders.vdf lists. A damaged or unreadable file lists none; a
// listed path that is not a full path, or that the system cannot spell,
// is passed over.
std::vector<wxString> steamLibraries(const wxString& steam)
{
    std::vector<wxString> libraries{steam};
    // Only a regular file: a FIFO in its place would never end.
    platform::FileBytes bytes;
    if (!platform::readRegularFile(platform::filePath(steam + "/steamapps/libraryfolders.vdf"), bytes,
                                   largestLibraryList))
        return libraries;
    for (const std::string& path : config::steamLibraryPaths(bytes.view())) {
        const wxString library = platform::fromFileSystem(path);
        if (!library.empty() && wxFileName(library).IsAbsolute())
            libraries.push_back(library);
    }
    return libraries;
}

// The name in `folder` that the game opens when it asks for `name`: that
// very name if it exists, else the first of that name in another letter
// case (as Windows and Wine find it), else `name` itself, to be made.
wxString nameAsFound(const wxString& folder, const char* name, bool wantFolder)
{
    platform::FolderListing listing;
    if (!platform::listFolder(folder, listing))
        return name;
    const platform::FolderEntry* other = nullptr;
    for (const platform::FolderEntry& e : listing.entries) {
        if ((wantFolder ? !e.folder : !e.file) || !sameName(e.name, name))
            continue;
        if (e.name == name)
            return name;
        if (!other)
            other = &e;
    }
    return other ? platform::fromFileSystem(other->name) : wxString(name);
}

void sayNotAGame(const wxString& folder)
{
    // TRANSLATORS: %s is a folder's full path. Dta and arma.exe are the game's own names.
    const wxString text = wxGETTEXT_IN_CONTEXT("not a game folder", "%s is not the game's folder: neither it nor "
                                               "any folder above it holds the game's Dta folder or arma.exe.");
    showMessage(wxString::Format(text, shownPath(folder)),
                wxGETTEXT_IN_CONTEXT("not a game folder: caption", "Not a Game Folder"), wxOK | wxICON_ERROR);
}

} // namespace

bool isGameFolder(const wxString& folder)
{
    platform::FolderListing listing;
    return platform::listFolder(folder, listing) && holdsGame(listing);
}

bool isAddonFolder(const wxString& folder)
{
    const wxArrayString dirs = wxFileName::DirName(folder).GetDirs();
    return !dirs.empty() && dirs.Last().StartsWith("@");
}

wxString gameFolderOf(const wxString& folder)
{
    wxFileName name = wxFileName::DirName(absoluteFolder(folder));
    for (;;) {
        if (isGameFolder(name.GetPath()))
            return name.GetPath();
        if (name.GetDirCount() == 0)
            return wxString();
        name.RemoveLastDir();
    }
}

bool isDesignedStart(const wxString& workingFolder)
{
    wxFileName folder = wxFileName::DirName(absoluteFolder(workingFolder));
    if (isAddonFolder(folder.GetPath()))
        return true;
    if (folder.GetDirCount() == 0)
        return false;
    folder.RemoveLastDir(); // its parent
    return isGameFolder(folder.GetPath());
}

std::vector<wxString> findGames()
{
    wxLogNull quiet; // unreadable and missing folders are skipped, not reported
    Search search;
    for (const wxString& steam : platform::steamInstallations())
        for (const wxString& library : steamLibraries(steam))
            search.look(library + "/steamapps/common", 1);
    for (const platform::GamePlace& place : platform::otherGamePlaces())
        search.look(place.folder, place.depth);
    return search.games;
}

FilePlace placeIn(const wxString& gameFolder)
{
    const wxString dta = inside(gameFolder, nameAsFound(gameFolder, "Dta", true));
    const wxString quillion = inside(dta, nameAsFound(dta, "Quillion", true));
    const wxString file = inside(quillion, nameAsFound(quillion, cfgName.c_str(), false));
    const wxString shown = shownPath(file);
    return {platform::filePath(dta), platform::filePath(quillion), platform::filePath(file), shown, shown, gameFolder};
}

Memory::Memory() = default;
Memory::~Memory() = default;

platform::UserSettings& Memory::settings()
{
    if (!m_settings)
        m_settings = std::make_unique<platform::UserSettings>();
    return *m_settings;
}

const wxString& Memory::game()
{
    if (!m_game) {
        // Only a full path: a relative one would name another folder
        // wherever the program happens to start.
        const wxString game = settings().read(gameKey);
        m_game = !game.empty() && wxFileName(game).IsAbsolute() && isGameFolder(game) ? game : wxString();
    }
    return *m_game;
}

void Memory::remember(const wxString& gameFolder)
{
    if (settings().read(gameKey) != gameFolder)
        settings().write(gameKey, gameFolder);
}

namespace {

// Where to work, from the command line's folder (empty: none given). An
// empty `game` with `go` set is the designed start; `go` unset means the
// user was told why there is nothing to work on, or cancelled. `found`
// gives the games the search finds.
struct Decision {
    bool go = false;
    wxString game;
};

template <class Found>
Decision decide(const wxString& workingFolder, const wxString& argument, Memory& memory, const Found& found)
{
    // A folder that was asked for and cannot be used ends the program: the
    // user named it, and another game in its place would surprise.
    if (!argument.empty()) {
        const wxString folder = absoluteFolder(argument, workingFolder);
        if (!wxDirExists(folder)) {
            // TRANSLATORS: %s is the folder's full path, as given when Quillion was started.
            const wxString text = wxGETTEXT_IN_CONTEXT("missing folder", "The folder %s does not exist.");
            showMessage(wxString::Format(text, shownPath(folder)),
                        wxGETTEXT_IN_CONTEXT("missing folder: caption", "Folder Not Found"), wxOK | wxICON_ERROR);
            return {};
        }
        const wxString game = gameFolderOf(folder);
        if (game.empty()) {
            sayNotAGame(folder);
            return {};
        }
        return {true, game};
    }
    if (isDesignedStart(workingFolder))
        return {true, wxString()};
    if (const wxString game = memory.game(); !game.empty())
        return {true, game};

    const std::vector<wxString> games = found();
    if (games.size() == 1)
        return {true, games[0]};
    if (games.size() > 1) {
        const int picked = pickGame(games);
        if (picked < 0)
            return {};
        return {true, games[static_cast<size_t>(picked)]};
    }

    // TRANSLATORS: Dta and arma.exe are the game's own names.
    showMessage(wxGETTEXT_IN_CONTEXT("no game found", "Quillion could not find ArmA on this computer.\n\n"
                                                      "Please choose the game's folder: the folder that holds "
                                                      "Dta and arma.exe."),
                wxGETTEXT_IN_CONTEXT("no game found: caption", "Game Not Found"), wxOK | wxICON_WARNING);
    for (;;) {
        wxString chosen;
        if (!askForGameFolder(chosen))
            return {};
        const wxString game = gameFolderOf(chosen);
        if (!game.empty())
            return {true, game};
        sayNotAGame(absoluteFolder(chosen));
    }
}

} // namespace

Start::Start(const wxString& workingFolder, bool folderGiven) : m_workingFolder(workingFolder)
{
    if (!folderGiven && !isDesignedStart(workingFolder) && m_memory.game().empty())
        m_search = std::async(std::launch::async, findGames);
}

Start::~Start() = default;

std::optional<FilePlace> Start::fileToWorkOn(const wxString& argument)
{
    const auto found = [this] { return m_search.valid() ? m_search.get() : findGames(); };
    const Decision decision = decide(m_workingFolder, argument, m_memory, found);
    if (!decision.go)
        return std::nullopt;
    if (decision.game.empty())
        return designedPlace();
    m_game = decision.game;
    return placeIn(decision.game);
}

void Start::remember()
{
    if (!m_game.empty())
        m_memory.remember(m_game);
}

std::optional<FilePlace> fileToWorkOn(const wxString& workingFolder, const wxString& argument)
{
    Start start(workingFolder, !argument.empty());
    std::optional<FilePlace> place = start.fileToWorkOn(argument);
    start.remember();
    return place;
}

} // namespace game
