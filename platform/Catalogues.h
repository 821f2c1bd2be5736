#pragma once

#include <vector>
#include <wx/string.h>

class wxTranslationsLoader;

namespace platform {

// The languages the user wants to read, most wanted first, as names such
// as "de", "de_AT" or "pt-BR": on Windows the user's preferred display
// languages; elsewhere, as gettext reads them, LANGUAGE's list and then the
// language of LC_ALL, LC_MESSAGES or LANG, the first of these that is set.
// None in the C locale, which speaks English whatever LANGUAGE says.
std::vector<wxString> preferredLanguages();

// Lets the system's own texts follow the user's language too (the names of
// a message box's buttons, which the toolkit gives, and a system's reason
// for a failure). Only the messages of the C library's locale change:
// numbers and characters are read and written as before. Nothing on
// Windows, where they follow the user's language anyway.
void useSystemMessagesLanguage();

// Where the program's catalogues (quillion.mo per language) come from: on
// Windows from resources inside the executable, so that it stays one file;
// elsewhere from files LANG/LC_MESSAGES/quillion.mo in locale/ beside the
// executable (the build tree), in share/locale of its install prefix or in
// /usr/share/locale. A file that is not a whole catalogue is passed over.
// The caller owns the loader.
wxTranslationsLoader* catalogueLoader();

// Looks for catalogue files in `folder` first (the tests' build tree);
// nothing on Windows, whose catalogues are resources.
void addCatalogueFolder(const wxString& folder);

} // namespace platform
