// Runs GoogleTest inside a real wxWidgets application (under Xvfb or Wine).
#include "platform/Catalogues.h"
#include "platform/CompactLook.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <string>

namespace {

// --without-tahoma: lay out as on a machine without Wine's Tahoma.
bool withTahoma = true;

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.c_str(), line) << "wx assertion in " << func << ": " << cond << " " << msg;
}

// The tests run in place of the event loop; they pump events themselves.
class TestApp : public wxApp {
public:
    bool OnInit() override
    {
        wxSetAssertHandler(failOnAssert);
        platform::useCompactLook(withTahoma);
        // Tests that pick a language find the build's catalogues; the others
        // run in English, as no catalogue is loaded until a test asks.
        platform::addCatalogueFolder(QUILLION_TEST_LOCALE_DIR);
        return true;
    }
    int OnRun() override { return RUN_ALL_TESTS(); }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // GTK's own settings, such as the folder chooser's, stay in memory: a
    // test run writes none of the user's and needs no session bus.
    wxSetEnv("GSETTINGS_BACKEND", "memory");
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--without-tahoma")
            withTahoma = false;
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // test discovery needs no display
    return wxEntry(argc, argv);
}
