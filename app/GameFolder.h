#pragma once

#include "dialogs/FilePlace.h"

#include <future>
#include <memory>
#include <optional>
#include <vector>
#include <wx/string.h>

namespace platform {
class UserSettings;
}

// Where the program works. Started as designed (in an add-on's folder, or
// one level below the game's folder) it works on the file relative to
// where it was started, as it always has. Started anywhere else it finds
// the game: the folder it was given, the game it worked on last time, the
// games it can find, or the one the user picks; and it works on that
// game's file by its full path, found as the game finds it.
namespace game {

// Holds the game's Dta folder or its arma.exe, in any letter case.
bool isGameFolder(const wxString& folder);

// A folder whose name begins with "@", as the game's add-on folders do.
bool isAddonFolder(const wxString& folder);

// The game folder that `folder` is or lies in, absolute; empty when none.
wxString gameFolderOf(const wxString& folder);

// Started in an add-on folder or in a folder whose parent is a game folder.
bool isDesignedStart(const wxString& workingFolder);

// Each game folder that Steam's libraries and the platform's other places
// hold, each once, in the order found.
std::vector<wxString> findGames();

// The file of the game in `gameFolder`, where the game opens it: Dta,
// Quillion and the file are each the one of that name in any letter case
// (the exact name first), and a link among them is followed. What does not
// exist yet is named as designed, for Restore Defaults to make.
FilePlace placeIn(const wxString& gameFolder);

// The game worked on last time, read from the user's settings at most once
// per start, and written there only when another game is worked on.
class Memory {
public:
    Memory();
    ~Memory();

    // That game, if it is still a game's folder and named by its full path;
    // else empty. Looked at once.
    const wxString& game();

    // Remembers `gameFolder` (a full path); a failure stays quiet.
    void remember(const wxString& gameFolder);

private:
    platform::UserSettings& settings();

    std::unique_ptr<platform::UserSettings> m_settings;
    std::optional<wxString> m_game;
};

// One start of the program: where it works, and the game it remembers.
class Start {
public:
    // Started in `workingFolder`, with a folder on the command line or
    // not. Where the start will have to search for games (no folder given,
    // not started as designed, no game remembered) the search begins at
    // once, in a thread of its own, beside the toolkit's own start.
    Start(const wxString& workingFolder, bool folderGiven);
    ~Start();

    // The file to work on, from the command line's folder (empty: none
    // given): the designed file, or the file of the game given, of last
    // time, found or picked. Nothing when the user was told why there is
    // nothing to work on, or cancelled, and the program is to end.
    std::optional<FilePlace> fileToWorkOn(const wxString& argument);

    // Remembers the found game worked on, if it is another than last time.
    void remember();

private:
    wxString m_workingFolder;
    Memory m_memory;
    std::future<std::vector<wxString>> m_search;
    wxString m_game;
};

// A whole start at once, remembering included.
std::optional<FilePlace> fileToWorkOn(const wxString& workingFolder, const wxString& argument);

} // namespace game
