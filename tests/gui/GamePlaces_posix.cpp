#include "support/GamePlaces.h"

#include <cstdlib>

namespace {

const char* const variables[] = {"XDG_CONFIG_HOME", "WINEPREFIX"};

// Steam's own, Flathub's, and the link Debian's steam-installer makes.
const char* const steamFolders[] = {".local/share/Steam", ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                                    ".steam/steam"};

} // namespace

const int GamePlaces::steamPlaces = 3;

GamePlaces::GamePlaces(const std::filesystem::path& root) : m_root(root), m_settings(root / "home" / ".config")
{
    if (const char* home = std::getenv("HOME")) {
        m_hadHome = true;
        m_oldHome = home;
    }
    std::filesystem::create_directories(root / "home");
    setenv("HOME", (root / "home").c_str(), 1);
    // The defaults below HOME, as on most systems.
    for (const char* name : variables)
        unsetenv(name);
}

GamePlaces::~GamePlaces()
{
    if (m_hadHome)
        setenv("HOME", m_oldHome.c_str(), 1);
    else
        unsetenv("HOME");
}

std::filesystem::path GamePlaces::steam(int which)
{
    const std::filesystem::path folder = m_root / "home" / steamFolders[which];
    std::filesystem::create_directories(folder / "steamapps");
    return folder;
}

std::filesystem::path GamePlaces::gameOutsideSteam(bool publisher)
{
    std::filesystem::path game = m_root / "home" / ".wine" / "drive_c" / "Program Files (x86)";
    if (publisher)
        game /= "Publisher";
    game = game / "Bohemia Interactive" / "ArmA";
    std::filesystem::create_directories(game);
    return game;
}

void GamePlaces::settingsElsewhere()
{
    m_settings = m_root / "xdg config";
    setenv("XDG_CONFIG_HOME", m_settings.c_str(), 1);
}

bool GamePlaces::remembersAnything() const
{
    return std::filesystem::exists(m_settings / "quillion" / "quillion.conf");
}
