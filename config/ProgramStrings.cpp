#include "config/ProgramStrings.h"

#include "Version.h"

// Defined together and in this order: cfgFile is composed from the two
// before it during static initialisation.
const std::string version = QUILLION_VERSION;
const std::string year = "2009";
const std::string cfgName = "ZRK_cfgActions.hpp";
const std::string cfgDir1 = "..\\Dta";
const std::string cfgDir2 = "..\\Dta\\Quillion";
const std::string cfgFile = cfgDir2 + "\\" + cfgName;
