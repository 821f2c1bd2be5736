#pragma once

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

// Expects one message box with exactly this text, caption and icon, and
// answers it with `answer` as the user would.
class ExpectBox : public wxExpectModalBase<wxMessageDialog, ExpectBox> {
public:
    ExpectBox(wxString text, wxString caption, long icon, int answer = wxID_OK)
        : m_text(std::move(text)), m_caption(std::move(caption)), m_icon(icon), m_answer(answer)
    {
    }

    wxString GetDefaultDescription() const override { return "message box \"" + m_caption + "\""; }

protected:
    int OnInvoked(wxMessageDialog* dlg) const override
    {
        EXPECT_EQ(dlg->GetCaption(), m_caption);
        EXPECT_EQ(dlg->GetMessage(), m_text) << "caption " << m_caption;
        EXPECT_EQ(dlg->GetMessageDialogStyle() & wxICON_MASK, m_icon) << "caption " << m_caption;
        return m_answer;
    }

private:
    wxString m_text;
    wxString m_caption;
    long m_icon;
    int m_answer;
};

// Intercepts every modal dialog. A box that no expectation is waiting for
// fails the test and is answered with Cancel at once, so a headless run
// never hangs on a real dialog. Dialogs of the type that `passThrough`
// accepts are run for real. An expected box that never came fails the test
// when the hook goes, by the description taken when it was added: the
// expectations, declared after the hook, are gone by then.
class BoxHook : public wxTestingModalHook {
public:
    explicit BoxHook(std::function<bool(wxDialog*)> passThrough = nullptr)
        : m_passThrough(std::move(passThrough))
    {
    }
    ~BoxHook() override
    {
        for (const Waiting& w : m_waiting) {
            if (!w.optional) {
                ADD_FAILURE() << "Expected " << w.description << " was not shown.";
                break;
            }
        }
    }

    void AddExpectation(const wxModalExpectation& e)
    {
        m_waiting.push_back({&e, e.GetDescription().utf8_string(), e.IsOptional()});
    }

protected:
    int Enter(wxDialog* dlg) override
    {
        if (m_passThrough && m_passThrough(dlg))
            return wxID_NONE;
        while (!m_waiting.empty()) {
            const Waiting w = m_waiting.front();
            m_waiting.pop_front();
            const int answer = w.expectation->Invoke(dlg);
            if (answer != wxID_NONE)
                return answer;
            if (!w.optional) {
                ADD_FAILURE() << DescribeUnexpectedDialog(dlg).utf8_string() << " was shown, expected "
                              << w.description << ".";
                return wxID_CANCEL;
            }
        }
        ADD_FAILURE() << DescribeUnexpectedDialog(dlg).utf8_string() << " was shown unexpectedly.";
        return wxID_CANCEL;
    }

private:
    struct Waiting {
        const wxModalExpectation* expectation;
        std::string description;
        bool optional;
    };
    std::function<bool(wxDialog*)> m_passThrough;
    std::deque<Waiting> m_waiting;
};

// A game folder with the add-on's data folder, and the working directory
// set to a folder one level below it, as the program expects.
class GameFolder {
public:
    GameFolder()
    {
        std::filesystem::create_directories(m_dir.path() / "Dta" / "Quillion");
        std::filesystem::create_directories(m_dir.path() / "@Quillion");
        m_oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.path() / "@Quillion");
    }
    ~GameFolder() { std::filesystem::current_path(m_oldCwd); }

    std::string configPath() const { return m_dir.file("Dta/Quillion/ZRK_cfgActions.hpp"); }
    const std::filesystem::path& root() const { return m_dir.path(); }
    void writeConfig(const std::string& bytes) const { m_dir.write("Dta/Quillion/ZRK_cfgActions.hpp", bytes); }
    std::string readConfig() const { return readBytes(configPath()); }

private:
    TempDir m_dir;
    std::filesystem::path m_oldCwd;
};

// Lets the toolkit run until nothing is pending: deferred deletions,
// layout and painting.
inline void flushEvents()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
    }
}
