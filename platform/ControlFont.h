#pragma once

class wxFont;
class wxWindow;

namespace platform {

// Gives a control made in two steps its font before it is created, where
// the toolkit then measures it once, in that font, rather than first in its
// default one; elsewhere nothing. Set the font again once it is created.
void presetFont(wxWindow* control, const wxFont& font);

} // namespace platform
