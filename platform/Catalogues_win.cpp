#include "platform/Catalogues.h"

#include <wx/translation.h>

namespace platform {

wxTranslationsLoader* catalogueLoader()
{
    // Resources "quillion_LANG" of type MOFILE, which the build embeds.
    return new wxResourceTranslationsLoader;
}

} // namespace platform
