#pragma once

#include "app/GameFolder.h"

#include <future>
#include <memory>
#include <wx/app.h>

class EditActionsDlgApp : public wxApp {
public:
    ~EditActionsDlgApp() override;
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

private:
    wxString m_folder; // the folder given on the command line, if any
    std::unique_ptr<game::Start> m_start;
    std::future<void> m_remembering;
};
