#include "dialogs/LayoutGrowth.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using growth::Item;
using growth::Rect;
using growth::Role;

// A window in small: a frame of rows with a name column and two columns of
// boxes under their headings, a frame beside it, two buttons and a centred
// title that span the window. Every label at first as wide as designed.
struct Named {
    const char* name;
    Item item;
};

std::vector<Named> smallWindow()
{
    auto text = [](int x, int y, int w) { return Item{Role::Text, {x, y, w, 10}, w, w}; };
    return {
        {"frameL", {Role::Frame, {0, 0, 150, 100}, 40, 40}},
        {"name", text(10, 10, 40)},
        {"show", text(80, 10, 30)},
        {"perm", text(115, 10, 20)},
        {"showBox", {Role::Fixed, {90, 30, 10, 10}}},
        {"permBox", {Role::Fixed, {120, 30, 10, 10}}},
        {"label", text(10, 30, 60)},
        {"line", {Role::Span, {5, 45, 140, 1}}},
        {"tight", text(10, 50, 66)},
        {"tightBox", {Role::Fixed, {90, 50, 10, 10}}},
        {"overhang", text(10, 70, 72)},
        {"overhangBox", {Role::Fixed, {80, 70, 10, 10}}},
        {"frameR", {Role::Frame, {160, 0, 100, 100}, 30, 30}},
        {"rightHead", text(170, 10, 30)},
        {"rightText", text(170, 30, 70)},
        {"btn", {Role::Button, {170, 110, 50, 20}, 30, 30}},
        {"btn2", {Role::Button, {230, 110, 50, 20}, 40, 40}},
        {"title", {Role::Span, {5, 130, 290, 20}, 50, 50}},
    };
}

const int clientWidth = 300;

// What moves right and what widens, by how much; everything else stays.
struct Moved {
    const char* name;
    int right;
    int wider;
};

struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> needed; // labels' widths now
    std::vector<Moved> moved;
    int clientGrowth;
    std::vector<const char*> designUnknown = {};
};

// Space at 80, the show column's left edge: the columns after it and the
// right frame move, what spans 80 widens.
const std::vector<Moved> at80(int by)
{
    return {{"show", by, 0},        {"perm", by, 0},      {"showBox", by, 0},   {"permBox", by, 0},
            {"tightBox", by, 0},    {"overhangBox", by, 0}, {"frameL", 0, by},  {"line", 0, by},
            {"frameR", by, 0},      {"rightHead", by, 0}, {"rightText", by, 0}, {"btn", by, 0},
            {"btn2", by, 0},        {"title", 0, by}};
}

const Case cases[] = {
    {"every label as designed: nothing moves", {}, {}, 0},
    {"shorter labels: nothing moves", {{"label", 30}, {"perm", 10}, {"btn", 5}, {"frameL", 10}}, {}, 0},
    {"a longer label still within its least room: nothing moves", {{"label", 64}}, {}, 0},
    {"a row label pushes the column of boxes with its heading", {{"label", 74}}, at80(10), 10},
    {"the design's own room, smaller than the usual least, is kept", {{"tight", 68}}, at80(2), 2},
    {"a design's text that measures into the next column: a longer one keeps clear of it",
     {{"overhang", 80}},
     at80(10),
     10},
    {"two labels before one column: the larger need, not the sum", {{"label", 74}, {"tight", 74}}, at80(10), 10},
    {"a label the design has no width for keeps the usual least room", {{"tight", 66}}, at80(2), 2, {"tight"}},
    {"a heading pushes the next column, not its own boxes",
     {{"show", 40}},
     {{"perm", 10, 0}, {"permBox", 10, 0}, {"frameL", 0, 10}, {"line", 0, 10}, {"frameR", 10, 0},
      {"rightHead", 10, 0}, {"rightText", 10, 0}, {"btn", 10, 0}, {"btn2", 10, 0}, {"title", 0, 10}},
     10},
    {"pushes in a row add up",
     {{"label", 74}, {"show", 40}},
     {{"show", 10, 0}, {"showBox", 10, 0}, {"tightBox", 10, 0}, {"overhangBox", 10, 0}, {"perm", 20, 0},
      {"permBox", 20, 0},
      {"frameL", 0, 20}, {"line", 0, 20}, {"frameR", 20, 0}, {"rightHead", 20, 0}, {"rightText", 20, 0},
      {"btn", 20, 0}, {"btn2", 20, 0}, {"title", 0, 20}},
     20},
    {"the last heading widens its frame to keep the margin; a text in the next frame is no bound",
     {{"perm", 40}},
     {{"frameL", 0, 11}, {"frameR", 11, 0}, {"rightHead", 11, 0}, {"rightText", 11, 0}, {"btn", 11, 0},
      {"btn2", 11, 0}, {"title", 0, 11}},
     11},
    {"a text at its frame's edge widens the frame; a button across the place keeps its width",
     {{"rightText", 90}},
     {{"frameR", 0, 6}, {"title", 0, 6}},
     6},
    {"a button grows around its label and moves what follows",
     {{"btn", 50}},
     {{"btn", 0, 16}, {"btn2", 16, 0}, {"frameR", 0, 16}, {"title", 0, 16}},
     16},
    {"a caption wider than its frame widens it",
     {{"frameL", 140}},
     {{"frameL", 0, 10}, {"frameR", 10, 0}, {"rightHead", 10, 0}, {"rightText", 10, 0}, {"btn", 10, 0},
      {"btn2", 10, 0}, {"title", 0, 10}},
     10},
    {"a centred title wider than the window widens it", {{"title", 300}}, {{"title", 0, 22}}, 22},
};

class Growth : public ::testing::TestWithParam<Case> {};

TEST_P(Growth, SpaceGoesInWhereLabelsNeedIt)
{
    const Case& c = GetParam();
    std::vector<Named> window = smallWindow();
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < window.size(); ++i)
        index[window[i].name] = i;
    for (const auto& [name, width] : c.needed)
        window.at(index.at(name)).item.needed = width;
    for (const char* name : c.designUnknown)
        window.at(index.at(name)).item.designed = -1;

    std::vector<Item> items;
    for (const Named& n : window)
        items.push_back(n.item);
    const growth::Layout out = growth::grow(items, clientWidth, growth::Gaps{});

    ASSERT_EQ(out.rects.size(), items.size());
    EXPECT_EQ(out.clientWidth, clientWidth + c.clientGrowth);
    for (size_t i = 0; i < window.size(); ++i) {
        Rect expected = items[i].rect;
        if (items[i].role == Role::Text)
            expected.width = items[i].needed;
        for (const Moved& m : c.moved) {
            if (window[i].name == std::string(m.name)) {
                expected.x += m.right;
                expected.width += m.wider;
            }
        }
        const Rect& got = out.rects[i];
        EXPECT_TRUE(got == expected) << window[i].name << ": " << got.x << "," << got.y << " " << got.width << "x"
                                     << got.height << ", expected " << expected.x << "," << expected.y << " "
                                     << expected.width << "x" << expected.height;
    }
}

// One sentence in three parts on one line of a frame, with 5 px between
// them as designed, and a box on the next line under the second part.
struct SentenceCase {
    const char* what;
    int first, second, third; // the parts' widths now
    int secondAt, thirdAt;    // where the later parts start
    int growth;               // of the frame and the window
    int firstText = -1;       // where the first part's text ends, when its box reaches past it
};

TEST(Growth, PartsOfASentenceFollowEachOtherAtTheDesignsSpacing)
{
    const SentenceCase cases[] = {
        {"as designed", 40, 30, 50, 55, 90, 0},
        {"a shorter first part draws the rest after it", 20, 30, 50, 35, 70, 0},
        {"a longer first part pushes the rest within the line", 60, 30, 50, 75, 110, 0},
        {"a shorter first part makes room for a longer last one", 20, 30, 100, 35, 70, 0},
        {"a sentence longer than its line widens the frame as one text", 100, 30, 50, 115, 150, 6},
        {"ink past the first part's text moves nothing after it", 48, 30, 50, 55, 90, 0, 40},
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Item> items = {
            {Role::Frame, {0, 0, 200, 50}, 40, 40},
            {Role::Text, {10, 10, 40, 10}, c.first, 40, -1, c.firstText},
            {Role::Text, {55, 10, 30, 10}, c.second, 30, 1},
            {Role::Text, {90, 10, 50, 10}, c.third, 50, 2},
            {Role::Fixed, {60, 30, 10, 10}},
        };
        const growth::Layout out = growth::grow(items, 210, growth::Gaps{});
        EXPECT_EQ(out.rects[1].x, 10);
        EXPECT_EQ(out.rects[2].x, c.secondAt);
        EXPECT_EQ(out.rects[3].x, c.thirdAt);
        EXPECT_EQ(out.rects[4].x, 60) << "what is not on the sentence's line stays";
        EXPECT_EQ(out.rects[0].width, 200 + c.growth);
        EXPECT_EQ(out.clientWidth, 210 + c.growth);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Growth, ::testing::ValuesIn(cases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

} // namespace
