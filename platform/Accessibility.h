#pragma once

#include <vector>
#include <wx/string.h>

class wxWindow;

// What screen readers and keyboard users need that each toolkit provides in
// its own way.
namespace platform {

// Gives `control` the name that a screen reader speaks for it, and says
// which texts label it, in place of any label the toolkit guessed.
void setAccessibleName(wxWindow* control, const wxString& name, const std::vector<wxWindow*>& labels);

// The toolkit's own guess, that a static text or group box labels the
// control that follows it, is wrong in our windows: drop it, so that a text
// labels only what setAccessibleName says it labels.
void dropGuessedLabels(wxWindow* window);

// Makes the keyboard focus visible on the check boxes of `window`, whose
// labels are empty: a system draws its focus mark around the label, if at
// all.
void markFocusedCheckBoxes(wxWindow* window);

// Tells screen readers that `dialog` is a dialog, which some toolkits
// report as a plain frame. A dialog that is read rather than filled in
// gives its text as `description`, which a screen reader reads once when
// the dialog opens; `readingOrder` are the controls that show that text,
// in the order it reads them, which are then not read again on their own.
void presentAsDialog(wxWindow* dialog, const wxString& description = {},
                     const std::vector<wxWindow*>& readingOrder = {});

// Has every message box announced by its caption, as well as its text:
// GTK names a message box by its kind ("Question") whatever its title.
// Once is enough; later calls do nothing.
void nameMessageBoxesByCaption();

} // namespace platform
