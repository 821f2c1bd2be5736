#include "support/GamePlaces.h"

#include <wx/filefn.h>
#include <wx/msw/registry.h>

namespace {

struct Entry {
    wxRegKey::StdKey root;
    const char* key;
};

// Everything the tests write, removed before and after each test. The
// test prefix has no Steam and no game of its own.
const Entry entries[] = {
    {wxRegKey::HKCU, "Software\\Valve"},
    {wxRegKey::HKLM, "SOFTWARE\\Valve"},
    {wxRegKey::HKLM, "SOFTWARE\\Bohemia Interactive Studio"},
    {wxRegKey::HKLM, "SOFTWARE\\Bohemia Interactive"},
    {wxRegKey::HKCU, "Software\\quillion"},
};

void removeEntries()
{
    for (const Entry& e : entries)
        for (auto view : {wxRegKey::WOW64ViewMode_32, wxRegKey::WOW64ViewMode_64}) {
            wxRegKey key(e.root, e.key, view);
            if (key.Exists())
                key.DeleteSelf();
        }
}

void setValue(wxRegKey::StdKey root, const char* path, wxRegKey::WOW64ViewMode view, const char* name,
              const std::filesystem::path& folder)
{
    wxRegKey key(root, path, view);
    key.Create();
    key.SetValue(name, wxString(folder.wstring()));
}

} // namespace

// The user's Steam, and the machine's in each registry view.
const int GamePlaces::steamPlaces = 3;

GamePlaces::GamePlaces(const std::filesystem::path& root) : m_root(root)
{
    removeEntries();
}

GamePlaces::~GamePlaces()
{
    removeEntries();
}

std::filesystem::path GamePlaces::steam(int which)
{
    const std::filesystem::path folder = m_root / (which == 0 ? "Steam" : "Steam (machine)");
    std::filesystem::create_directories(folder / "steamapps");
    // For the user as Steam writes it, with slashes; for the machine in
    // either registry view.
    if (which == 0) {
        std::wstring slashed = folder.wstring();
        for (wchar_t& c : slashed)
            if (c == L'\\')
                c = L'/';
        setValue(wxRegKey::HKCU, "Software\\Valve\\Steam", wxRegKey::WOW64ViewMode_Default, "SteamPath", slashed);
    } else {
        setValue(wxRegKey::HKLM, "SOFTWARE\\Valve\\Steam",
                 which == 1 ? wxRegKey::WOW64ViewMode_32 : wxRegKey::WOW64ViewMode_64, "InstallPath", folder);
    }
    return folder;
}

std::filesystem::path GamePlaces::gameOutsideSteam(bool publisher)
{
    std::filesystem::path game = m_root / "Program Files (x86)";
    if (publisher)
        game /= "Publisher";
    game = game / "Bohemia Interactive" / "ArmA";
    std::filesystem::create_directories(game);
    setValue(wxRegKey::HKLM, "SOFTWARE\\Bohemia Interactive Studio\\ArmA", wxRegKey::WOW64ViewMode_32, "MAIN", game);
    return game;
}

void GamePlaces::settingsElsewhere()
{
    // The registry has one place for them.
}

bool GamePlaces::remembersAnything() const
{
    return wxRegKey(wxRegKey::HKCU, "Software\\quillion").Exists();
}
