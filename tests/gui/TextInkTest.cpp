#include "platform/TextInk.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct InkCase {
    const char* what;
    wxFont font;
    const char* text;
    int padLines;      // room around the text asked for, in lines
    bool drawnAhead;   // among the texts drawn ahead
    bool aheadInFont;  // drawn ahead in the window's font, not another
};

// A text drawn ahead, while its window was being built, comes out as the
// same text drawn when it is asked for: cut to the room asked for, or drawn
// then when what was drawn ahead does not fit what is asked.
TEST(TextInk, TextsDrawnAheadComeOutAsWhenDrawnOnRequest)
{
    const wxFont regular(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Tahoma");
    const wxFont italic(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false, "Segoe UI");
    const wxFont title(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, true, "Segoe UI");
    const InkCase cases[] = {
        {"slanted, a line of room", italic, "Get out of vehicle", 1, true, true},
        {"underlined title", title, "Quillion", 1, true, true},
        {"less room than drawn ahead", italic, "Load new magazine", 0, true, true},
        {"more room than drawn ahead", italic, "Auto-hover off", 2, true, true},
        {"not drawn ahead", regular, "Salute", 1, false, true},
        {"drawn ahead in another font", italic, "Engine off", 1, true, false},
    };
    std::unique_ptr<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Ink"));
    std::vector<platform::TextToDraw> asked;
    std::vector<platform::TextAhead> ahead;
    for (const InkCase& c : cases) {
        auto* text = new wxStaticText(frame.get(), wxID_ANY, c.text);
        text->SetFont(c.font);
        const wxSize extent = platform::measureTexts({{text, c.text, c.font}}).front().extent;
        asked.push_back({text, c.text, extent, c.padLines * extent.y});
        if (c.drawnAhead)
            ahead.push_back({c.aheadInFont ? c.font : regular, c.text});
    }
    const std::vector<wxImage> onRequest = platform::drawTexts(asked);
    platform::drawTextsAhead(frame.get(), ahead);
    const std::vector<wxImage> drawn = platform::drawTexts(asked);
    ASSERT_EQ(drawn.size(), onRequest.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_EQ(drawn[i].GetSize(), onRequest[i].GetSize());
        const size_t bytes = 3 * static_cast<size_t>(drawn[i].GetWidth()) * drawn[i].GetHeight();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(drawn[i].GetData()), bytes),
                  std::string(reinterpret_cast<const char*>(onRequest[i].GetData()), bytes));
    }
}

} // namespace
