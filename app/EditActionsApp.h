#pragma once

#include <string>
#include <wx/app.h>

// The program's fixed strings. Paths are relative to the working directory,
// which is meant to be one level below the game's folder.
extern const std::string version;
extern const std::string year;
extern const std::string cfgName;
extern const std::string cfgDir1;
extern const std::string cfgDir2;
extern const std::string cfgFile;

class EditActionsDlgApp : public wxApp {
public:
    ~EditActionsDlgApp() override;
    bool OnInit() override;
    int OnExit() override;
};
