#pragma once

#include <vector>
#include <wx/string.h>

// Asks which of several games to work on, in a short list of their folders
// (as shownPath shows them: a name's control character would break its row
// or upset GTK). The index of the game picked, or -1 when the user
// cancelled.
int pickGame(const std::vector<wxString>& games);
