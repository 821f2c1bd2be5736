#pragma once

class wxTranslationsLoader;

namespace platform {

// Where the program's catalogues (quillion.mo per language) come from: on
// Windows from resources inside the executable, so that it stays one file;
// elsewhere from files, in locale/ beside the executable (the build tree),
// in share/locale of its install prefix, or in the system's usual places.
// The caller owns the loader.
wxTranslationsLoader* catalogueLoader();

} // namespace platform
