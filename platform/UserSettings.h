#pragma once

#include <memory>
#include <wx/confbase.h>

namespace platform {

// The user's own settings of the program: on Linux the file
// $XDG_CONFIG_HOME/quillion/quillion.conf (~/.config when unset), on
// Windows the registry key HKEY_CURRENT_USER\Software\quillion. Read once,
// when made; a missing, damaged or oversized store reads as empty.
class UserSettings {
public:
    UserSettings();
    ~UserSettings();
    UserSettings(const UserSettings&) = delete;
    UserSettings& operator=(const UserSettings&) = delete;

    // The value of `key`, taken as it was written; empty when there is none.
    wxString read(const wxString& key) const;

    // Stores `value` for `key`, with the rest of the settings, at once; on
    // Linux by replacing the file whole (a link to it stays a link), never
    // leaving it writable by others. False when it could not be stored.
    bool write(const wxString& key, const wxString& value);

private:
    std::unique_ptr<wxConfigBase> m_config;
};

} // namespace platform
