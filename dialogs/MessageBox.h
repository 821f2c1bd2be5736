#pragma once

#include <string>
#include <wx/string.h>

// Every report is a modal message box without parent. Our texts are narrow
// strings that may carry bytes read from a damaged file, so they are shown
// as Latin-1 with control characters escaped: no byte can vanish or blank
// the message because the locale cannot decode it.
int showMessage(const std::string& text, const std::string& caption, long style);

// The same for a text that is already in the form it is shown in.
int showShownText(const wxString& text, const std::string& caption, long style);

// A file name as the system gave it: UTF-8 when it is valid UTF-8 (as on
// Windows, and on most Linux systems), else its bytes as Latin-1.
wxString displayFileName(const std::string& name);
