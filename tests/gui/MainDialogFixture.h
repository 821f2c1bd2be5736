#pragma once

#include "config/DefaultConfig.h"
#include "config/TextFile.h"
#include "dialogs/EditActionsDlg.h"
#include "support/GuiTest.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/translation.h>

// A game folder holding a configuration file, and ways to open the main
// window on it and look at its controls.
class MainDialogTest : public ::testing::Test {
protected:
    static std::string defaultText() { return std::string(defaultConfigText, defaultConfigLength); }

    static std::string onDisk(const std::string& text)
    {
        std::string bytes;
        config::appendTextAsDisk(bytes, text);
        return bytes;
    }

    // The default text with the value of `key` replaced (or the entry
    // removed, when `value` is null).
    static std::string withValue(std::string text, const std::string& key, const char* value)
    {
        std::string::size_type start = text.find("#define " + key + " ");
        EXPECT_NE(start, std::string::npos) << key;
        std::string::size_type end = text.find('\n', start);
        text.replace(start, end - start + (value ? 0 : 1),
                     value ? "#define " + key + " " + value + "\t// x" : std::string());
        return text;
    }

    EditActionsDlg* open()
    {
        m_dlg = new EditActionsDlg(designedPlace(), nullptr, 1, "Action Menu Entries", wxDefaultPosition,
                                   wxDefaultSize, 0x20001C01);
        return m_dlg;
    }

    void TearDown() override
    {
        if (m_dlg && !wxTheApp->IsScheduledForDestruction(m_dlg))
            m_dlg->Destroy();
        flushEvents();
    }

    wxCheckBox* box(const char* name) const
    {
        return dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByName(name, m_dlg));
    }

    wxChoice* rows() const { return dynamic_cast<wxChoice*>(wxWindow::FindWindowByName("ZRK_CfgActions_rows", m_dlg)); }

    void click(int id)
    {
        wxWindow* button = m_dlg->FindWindow(id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    GameFolder game;
    EditActionsDlg* m_dlg = nullptr;
};

// The same in a language that the test picks; English again afterwards, as
// the other tests expect.
class TranslatedTest : public MainDialogTest {
protected:
    void TearDown() override
    {
        MainDialogTest::TearDown();
        wxTranslations::Set(nullptr);
    }
};
