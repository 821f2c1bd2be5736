#pragma once

// The dialogs' icon, as XPM data (drawn by make_icon.py).
extern const char* const* const quillionIconXpm;
