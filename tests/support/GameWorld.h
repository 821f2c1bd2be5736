#pragma once

#include "app/GameFolder.h"
#include "dialogs/MessageBox.h"
#include "support/GamePlaces.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <wx/filename.h>

namespace fs = std::filesystem;

// As the user sees a path: with the platform's own separators, where the
// cases' names use slashes.
inline wxString native(fs::path path)
{
    return wxString::FromUTF8(path.make_preferred().u8string());
}

inline bool sameFolder(const wxString& a, const fs::path& b)
{
    return wxFileName::DirName(a).SameAs(wxFileName::DirName(native(b)));
}

// One start's world: a throw-away folder with a home, games and a folder
// that is none, and the places where games are looked for made inside it.
class World {
public:
    World() : places(dir.path()) { fs::create_directories(at("elsewhere")); }

    fs::path at(const std::string& inside) const { return dir.path() / fs::u8path(inside); }

    // A game folder: its Dta folder, or only its executable.
    static fs::path makeGame(const fs::path& folder, const char* marker = "Dta")
    {
        fs::create_directories(folder);
        if (fs::path(marker).extension().empty())
            fs::create_directories(folder / marker);
        else
            std::ofstream(folder / marker) << "MZ";
        return folder;
    }

    // A game in a Steam library's steamapps/common.
    static fs::path makeSteamGame(const fs::path& library, const char* marker = "Dta")
    {
        return makeGame(library / "steamapps" / "common" / "ArmA", marker);
    }

    // libraryfolders.vdf as today's Steam writes it, listing `libraries`
    // (as the file system spells them).
    static void listLibraries(const fs::path& steam, const std::vector<fs::path>& libraries)
    {
        std::string vdf = "\"libraryfolders\"\n{\n";
        for (size_t i = 0; i < libraries.size(); ++i) {
            std::string path;
            for (char c : libraries[i].string())
                path += c == '\\' ? std::string("\\\\") : std::string(1, c);
            vdf += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + path +
                   "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n";
        }
        std::ofstream(steam / "steamapps" / "libraryfolders.vdf", std::ios::binary) << vdf << "}\n";
    }

    // Remembers `game` as a start on it would.
    static void remember(const fs::path& game) { game::Memory().remember(native(game)); }

    // Every path in the world, to see that nothing was made.
    std::set<fs::path> contents() const
    {
        std::set<fs::path> all;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(dir.path(), fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            all.insert(it->path());
        return all;
    }

    TempDir dir;
    GamePlaces places;
    fs::path outside; // the game outside Steam, where a case makes one
};
