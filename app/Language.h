#pragma once

#include <wx/string.h>

// Speaks the user's language where the program has a catalogue for it, and
// English otherwise. An empty `language` follows the system: the first of
// the languages the user prefers that has a catalogue, unless English comes
// before it; the tests name one ("de", "pt_BR"). The toolkit's own texts
// follow where its catalogue (wxstd) is there too. A missing or damaged
// catalogue leaves every text in English, and says nothing. Only the texts
// change: the C library's locale, and with it how the file's numbers are
// read and written, stays as it is.
void useLanguage(const wxString& language = wxString());
