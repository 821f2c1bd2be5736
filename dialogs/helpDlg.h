#pragma once

#include "dialogs/ControlTable.h"

#include <array>
#include <wx/dialog.h>

// Read-only help: what the main window's options and buttons do, how to
// start the game with the add-on and how to remove it.
class helpDlg : public wxDialog {
public:
    static constexpr size_t controlCount = 56;
    // The client area as designed: the 620 × 527 window less the 3-pixel
    // border and 19-pixel caption of the system it was drawn on.
    static const wxSize designClientSize;
    static const ControlSpec controlTable[controlCount];

    helpDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
            const wxSize& size, long style);
    ~helpDlg() override;

    // The controls in the order they were made, which is the table's; the
    // keyboard goes through them in another.
    const std::array<wxWindow*, controlCount>& controls() const { return m_controls; }

private:
    void CreateGUIControls();
    wxWindow* controlWithId(int id) const;
    void serveScreenReaders();
    void OnClose(wxCloseEvent& event);
    void OnDpiChanged(wxDPIChangedEvent& event);
    void closeBtnClick(wxCommandEvent& event);

    std::array<wxWindow*, controlCount> m_controls{};

    wxDECLARE_EVENT_TABLE();
};
