#pragma once

#include <string>
#include <wx/string.h>

// Every report is a modal message box without parent.
int showMessage(const wxString& text, const wxString& caption, long style);

// The caption of every box that reports a failure: "Fatal Error".
wxString fatalError();

// Narrow text that may carry bytes read from a damaged file (keys, values,
// paths), as it goes into a message: its bytes as Latin-1 with control
// characters escaped, so that no byte can vanish or blank the message
// because the locale cannot decode it.
wxString shownText(const std::string& bytes);

// A file name as the system gave it: UTF-8 when it is valid UTF-8 (as on
// Windows, and on most Linux systems), else its bytes as Latin-1.
wxString displayFileName(const std::string& name);

// A folder's or file's path, in a message or a list: as a person reads it
// (platform::readablePath), with control characters (a line feed in a
// name, say) escaped as in shownText and the line and paragraph
// separators as \u2028 and \u2029, so that no name breaks the lines.
wxString shownPath(const wxString& path);
