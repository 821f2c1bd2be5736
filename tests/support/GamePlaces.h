#pragma once

#include <filesystem>
#include <string>

// The places where the program looks for games, made anew in a throw-away
// folder for one test, and put back as they were afterwards: a home of its
// own (Steam's folders, the remembered game) and, on Linux, a Wine prefix;
// on Windows the registry's entries of Steam, of the game and our own.
class GamePlaces {
public:
    explicit GamePlaces(const std::filesystem::path& root);
    ~GamePlaces();
    GamePlaces(const GamePlaces&) = delete;
    GamePlaces& operator=(const GamePlaces&) = delete;

    // A Steam installation in each of the places where the platform's
    // Steam may be (0 to steamPlaces - 1), ready to hold steamapps/.
    static const int steamPlaces;
    std::filesystem::path steam(int which = 0);

    // A game's folder outside Steam, made where its installer puts it and
    // the program looks: in Wine's default prefix's Program Files, or where
    // the registry's entry of the game names it. `publisher`: below a
    // publisher's folder of its own there.
    std::filesystem::path gameOutsideSteam(bool publisher = false);

    // The user's settings where the system's own setting of their place
    // (XDG_CONFIG_HOME) puts them, rather than in the default place.
    void settingsElsewhere();

    // Whether anything of ours was written to where the game is remembered.
    bool remembersAnything() const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_settings;
    std::string m_oldHome;
    bool m_hadHome = false;
};
