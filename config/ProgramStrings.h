#pragma once

#include <string>

// The program's fixed strings: its version and year, shown in the Help
// window, and where the configuration file lies. Paths are relative to the
// working directory, which is meant to be one level below the game's
// folder, and use backslashes.
extern const std::string version;
extern const std::string year;
extern const std::string cfgName;
extern const std::string cfgDir1;
extern const std::string cfgDir2;
extern const std::string cfgFile;
