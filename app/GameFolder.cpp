#include "app/GameFolder.h"

#include "config/KeyValues.h"
#include "config/ProgramStrings.h"
#include "dialogs/GameChooser.h"
#include "dialogs/GamePicker.h"
#include "dialogs/MessageBox.h"
#include "platform/Folders.h"
#include "platform/GameSearch.h"
#include "platform/UserSettings.h"

#include <map>
#include <wx/file.h>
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
const wxFileOffset largestLibraryList = 16 * 1024 * 1024;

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

bool holdsGame(const platform::FolderListing& listing)
{
    for (const platform::FolderEntry& e : listing.entries)
        if ((e.folder && e.name.IsSameAs("Dta", false)) || (e.file && e.name.IsSameAs("arma.exe", false)))
            return true;
    return false;
}

// The game folders in and below the places searched. Each folder is read
// once, known by its identity, so that a link back up (a loop) or a second
// path to a folder already seen costs nothing more.
class Search {
public:
    // Looks at `folder` and, while `depth` is left, the folders below it.
    void look(const wxString& folder, int depth)
    {
        platform::FolderListing listing;
        const auto wanted = [&](const platform::FolderId& id) {
            // Seen already, at least as deep: nothing new down there.
            auto [seen, fresh] = m_depthSeen.emplace(id, depth);
            if (!fresh && seen->second >= depth)
                return false;
            seen->second = depth;
            return fresh || !m_games.count(id);
        };
        if (!platform::listFolder(folder, listing, wanted))
            return;
        if (holdsGame(listing)) {
            m_games.emplace(listing.id, games.size());
            games.push_back(absoluteFolder(folder));
            return;
        }
        if (depth <= 0)
            return;
        for (const platform::FolderEntry& e : listing.entries)
            if (e.folder)
                look(inside(folder, e.name), depth - 1);
    }

    std::vector<wxString> games;

private:
    std::map<platform::FolderId, int> m_depthSeen;
    std::map<platform::FolderId, size_t> m_games;
};

// The libraries a Steam installation knows: itself and those its
// libraryfolders.vdf lists. A damaged or unreadable file lists none; a
// listed path that is not a full path, or that the system cannot spell,
// is passed over.
std::vector<wxString> steamLibraries(const wxString& steam)
{
    std::vector<wxString> libraries{steam};
    const wxString vdf = steam + "/steamapps/libraryfolders.vdf";
    // Only a regular file: a FIFO in its place would never end.
    wxFile file;
    if (!wxFileExists(vdf) || !file.Open(vdf))
        return libraries;
    const wxFileOffset length = file.Length();
    if (length <= 0 || length > largestLibraryList)
        return libraries;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (file.Read(&bytes[0], bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return libraries;
    for (const std::string& path : config::steamLibraryPaths(bytes)) {
        const wxString library = platform::fromFileSystem(path);
        if (!library.empty() && wxFileName(library).IsAbsolute())
            libraries.push_back(library);
    }
    return libraries;
}

// The name in `folder` that the game opens when it asks for `name`: that
// very name if it exists, else the first of that name in another letter
// case (as Windows and Wine find it), else `name` itself, to be made.
wxString nameAsFound(const wxString& folder, const wxString& name, bool wantFolder)
{
    platform::FolderListing listing;
    if (!platform::listFolder(folder, listing))
        return name;
    const platform::FolderEntry* other = nullptr;
    for (const platform::FolderEntry& e : listing.entries) {
        if ((wantFolder ? !e.folder : !e.file) || !e.name.IsSameAs(name, false))
            continue;
        if (e.name == name)
            return name;
        if (!other)
            other = &e;
    }
    return other ? other->name : name;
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
    const wxString file = inside(quillion, nameAsFound(quillion, wxString(cfgName), false));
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

wxString Memory::game()
{
    // Only a full path: a relative one would name another folder wherever
    // the program happens to start.
    const wxString game = settings().read(gameKey);
    if (game.empty() || !wxFileName(game).IsAbsolute() || !isGameFolder(game))
        return wxString();
    return game;
}

void Memory::remember(const wxString& gameFolder)
{
    if (settings().read(gameKey) != gameFolder)
        settings().write(gameKey, gameFolder);
}

Decision decide(const wxString& workingFolder, const wxString& argument, Memory& memory)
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

    const std::vector<wxString> games = findGames();
    if (games.size() == 1)
        return {true, games[0]};
    if (games.size() > 1) {
        std::vector<wxString> shown;
        for (const wxString& game : games)
            shown.push_back(shownPath(game));
        const int picked = pickGame(shown);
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

std::optional<FilePlace> fileToWorkOn(const wxString& workingFolder, const wxString& argument)
{
    Memory memory;
    const Decision decision = decide(workingFolder, argument, memory);
    if (!decision.go)
        return std::nullopt;
    if (decision.game.empty())
        return designedPlace();
    memory.remember(decision.game);
    return placeIn(decision.game);
}

} // namespace game
