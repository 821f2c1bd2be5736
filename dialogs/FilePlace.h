#pragma once

#include <string>
#include <wx/string.h>

// Where the game's file lies and how the windows speak of it: decided once,
// when the program starts, and handed to the main window.
struct FilePlace {
    // The folders Restore Defaults makes, in this order, before it writes
    // the file; and the file. As the file functions take them.
    std::string folder1;
    std::string folder2;
    std::string file;
    // The file in messages: by its name where they name it alone, and by
    // its path.
    wxString shownName;
    wxString shownPath;
    // What the new instance is given after Restore Defaults, so that it
    // comes back to the same file: nothing, or the game's folder.
    wxString restartArgument;
};

// The file as designed: relative to the working folder, one level below
// the game's, and named as such.
FilePlace designedPlace();
