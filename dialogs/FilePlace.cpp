#include "dialogs/FilePlace.h"

#include "config/ProgramStrings.h"
#include "dialogs/MessageBox.h"
#include "platform/Filesystem.h"

FilePlace designedPlace()
{
    return {platform::nativePath(cfgDir1), platform::nativePath(cfgDir2), platform::nativePath(cfgFile),
            shownText(cfgName), shownText(cfgFile), wxString()};
}
