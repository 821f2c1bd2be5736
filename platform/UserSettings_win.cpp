#include "platform/UserSettings.h"

#include <wx/log.h>
#include <wx/msw/regconf.h>
#include <wx/msw/registry.h>

namespace platform {

namespace {

const char* const settingsKey = "Software\\quillion";

std::unique_ptr<wxConfigBase> openSettings()
{
    auto config = std::make_unique<wxRegConfig>("quillion", wxString(), wxString(), wxString(),
                                                wxCONFIG_USE_LOCAL_FILE);
    // A folder's name may hold a %: it is a name, not a variable.
    config->SetExpandEnvVars(false);
    return config;
}

} // namespace

UserSettings::UserSettings()
{
    // wxRegConfig makes its key as it opens it, even to read: open it only
    // where something was written.
    if (wxRegKey(wxRegKey::HKCU, settingsKey).Exists())
        m_config = openSettings();
}

UserSettings::~UserSettings() = default;

wxString UserSettings::read(const wxString& key) const
{
    wxLogNull quiet; // a damaged value remembers nothing
    wxString value;
    return m_config && m_config->Read(key, &value) ? value : wxString();
}

bool UserSettings::write(const wxString& key, const wxString& value)
{
    wxLogNull quiet; // not remembering is no reason to stop
    if (!m_config)
        m_config = openSettings();
    return m_config->Write(key, value) && m_config->Flush();
}

} // namespace platform
