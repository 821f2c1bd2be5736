// The floor for the program's start-up: a bare wxWidgets program that opens
// a dialog with the same kinds and numbers of controls as the main window
// (48 check boxes, 31 texts, 24 lines, 3 frames, 3 buttons, 1 choice), in
// the toolkit's default look, and nothing else.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

class FloorApp : public wxApp {
public:
    bool OnInit() override
    {
        wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, "Floor", wxDefaultPosition, wxSize(595, 340));
        for (int i = 0; i < 3; ++i)
            new wxStaticBox(dialog, wxID_ANY, "Frame", wxPoint(5 + 290 * (i % 2), 4 + 52 * i), wxSize(286, 45));
        // The toolkit's own sizes where it has a minimum, so that it does not
        // complain about ours.
        for (int i = 0; i < 3; ++i)
            new wxButton(dialog, wxID_ANY, "Button", wxPoint(308 + 90 * i, 17));
        new wxChoice(dialog, wxID_ANY, wxPoint(247, 22), wxDefaultSize, wxArrayString(10, "5"));
        for (int i = 0; i < 31; ++i)
            new wxStaticText(dialog, wxID_ANY, "Action name", wxPoint(17 + 290 * (i % 2), 73 + 17 * (i / 2)));
        for (int i = 0; i < 24; ++i)
            new wxStaticLine(dialog, wxID_ANY, wxPoint(13 + 290 * (i % 2), 87 + 17 * (i / 2)), wxSize(269, -1));
        for (int i = 0; i < 48; ++i)
            new wxCheckBox(dialog, wxID_ANY, "", wxPoint(178 + 62 * (i % 2) + 290 * (i / 24), 92 + 17 * ((i % 24) / 2)));
        SetTopWindow(dialog);
        dialog->Show(true);
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(FloorApp);
