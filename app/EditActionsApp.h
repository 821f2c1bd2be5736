#pragma once

#include <wx/app.h>

class EditActionsDlgApp : public wxApp {
public:
    ~EditActionsDlgApp() override;
    bool OnInit() override;
    int OnExit() override;
};
