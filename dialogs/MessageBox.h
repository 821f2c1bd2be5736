#pragma once

#include <string>

// Every report is a modal message box without parent. Our texts are narrow
// strings that may carry bytes read from a damaged file, so they are shown
// as Latin-1 with control characters escaped: no byte can vanish or blank
// the message because the locale cannot decode it.
int showMessage(const std::string& text, const std::string& caption, long style);
