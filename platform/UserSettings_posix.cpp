#include "platform/UserSettings.h"

#include "platform/Filesystem.h"
#include "platform/Folders.h"

#include <string>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>

namespace platform {

namespace {

// The file holds one folder's path; anything much larger is not ours to
// parse at every start.
const size_t largestSettings = 64 * 1024;

wxFileName settingsFile()
{
    // wxWidgets 3.2 puts a file of its own name in XDG_CONFIG_HOME as a
    // dot-file; a folder of our own there is the XDG way.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return wxFileName(wxStandardPaths::Get().GetUserConfigDir() + "/quillion", "quillion.conf");
}

std::unique_ptr<wxFileConfig> parse(const FileBytes& bytes)
{
    wxLogNull quiet; // a damaged line is skipped, not reported
    wxMemoryInputStream in(bytes.data.get(), bytes.size);
    auto config = std::make_unique<wxFileConfig>(in, wxConvUTF8);
    // A folder's name may hold a $ or a %: it is a name, not a variable.
    config->SetExpandEnvVars(false);
    return config;
}

} // namespace

UserSettings::UserSettings()
{
    FileBytes bytes;
    if (!readRegularFile(filePath(settingsFile().GetFullPath()), bytes, largestSettings))
        bytes.size = 0;
    m_config = parse(bytes);
}

UserSettings::~UserSettings() = default;

wxString UserSettings::read(const wxString& key) const
{
    wxString value;
    return m_config->Read(key, &value) ? value : wxString();
}

bool UserSettings::write(const wxString& key, const wxString& value)
{
    wxLogNull quiet; // not remembering is no reason to stop
    if (!m_config->Write(key, value))
        return false;
    wxMemoryOutputStream out;
    if (!static_cast<wxFileConfig&>(*m_config).Save(out, wxConvUTF8))
        return false;
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    const wxFileName file = settingsFile();
    file.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return replaceFile(filePath(file.GetFullPath()), bytes, nullptr, Sharing::ownerWrites);
}

} // namespace platform
