#include "resources/QuillionIcon.h"

#include "resources/QuillionIcon.xpm"

const char* const* const quillionIconXpm = quillion_icon_xpm;
