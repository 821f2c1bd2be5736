#pragma once

#include "dialogs/ControlTable.h"
#include "dialogs/FilePlace.h"

#include <array>
#include <functional>
#include <string>
#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;

// The main window: the number of action menu rows and, for each of 24
// action rows, a "Show?" and a "Permanent?" check box, of the file at
// `place`.
class EditActionsDlg : public wxDialog {
public:
    static constexpr size_t controlCount = 110;
    // The client area as designed: the 595 × 340 window less the 3-pixel
    // border and 19-pixel caption of the system it was drawn on.
    static const wxSize designClientSize;
    static const ControlSpec controlTable[controlCount];

    EditActionsDlg(FilePlace place, wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0x20001C01);
    ~EditActionsDlg() override;

    // The controls in the order they were made, which is the table's; the
    // keyboard goes through them in another.
    const std::array<wxWindow*, controlCount>& controls() const { return m_controls; }

    // Starts the new instance after Restore Defaults with its one argument
    // (none when empty), false when it could not be started; tests put
    // their own here.
    static std::function<bool(const std::string& executable, const wxString& argument)> restarter;

private:
    void CreateGUIControls();
    void loadSettings();
    wxWindow* controlNamed(const char* name) const;
    void serveKeyboardAndScreenReaders();

    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnDpiChanged(wxDPIChangedEvent& event);
    void saveBtnClick(wxCommandEvent& event);
    void defaultsBtnClick(wxCommandEvent& event);
    void helpBtnClick(wxCommandEvent& event);

    struct RowBoxes {
        wxCheckBox* show;
        wxCheckBox* perm;
    };

    const FilePlace m_place;
    std::array<wxWindow*, controlCount> m_controls{};
    std::array<RowBoxes, 24> m_rowBoxes{}; // in the order of the action catalogue
    wxChoice* m_rowsChoice = nullptr;

    wxDECLARE_EVENT_TABLE();
};
