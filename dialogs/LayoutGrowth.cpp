#include "dialogs/LayoutGrowth.h"

#include <algorithm>
#include <climits>

namespace growth {
namespace {

// Space going in at `at`; a button's own space widens only that button.
struct Insertion {
    int at;
    int amount;
    int owner; // the button that it widens, or -1
};

// Room a label asks for: the space going in after `from` and up to `to`
// must come to `excess` at least.
struct Need {
    int from;
    int to;
    int excess;
};

bool sitsOnLine(Role role)
{
    return role == Role::Fixed || role == Role::Text || role == Role::Button;
}

// The smallest frame that the item's top left corner is in, -1 for the
// window itself.
int frameAround(const std::vector<Item>& items, size_t i)
{
    const Rect& r = items[i].rect;
    int best = -1;
    long long bestArea = 0;
    for (size_t f = 0; f < items.size(); ++f) {
        const Rect& frame = items[f].rect;
        if (f == i || items[f].role != Role::Frame || r.x < frame.x || r.x >= frame.right() || r.y < frame.y ||
            r.y >= frame.bottom())
            continue;
        const long long area = static_cast<long long>(frame.width) * frame.height;
        if (best < 0 || area < bestArea) {
            best = static_cast<int>(f);
            bestArea = area;
        }
    }
    return best;
}

// Where a text's room ends: at the column of the nearest thing after it on
// its line, in its own frame, or else at the inside of the frame (or the
// window). A column is what stands over or under that thing and starts
// after the text, so that a heading moves with the boxes under it.
int roomEnd(const std::vector<Item>& items, const std::vector<int>& around, size_t i, int clientWidth, int slack,
            bool* atEdge)
{
    const Rect& text = items[i].rect;
    // A design's text may measure a few pixels into what follows it.
    const int after = std::max(text.x + 1, text.right() - slack);
    int end = INT_MAX;
    for (size_t n = 0; n < items.size(); ++n) {
        const Rect& next = items[n].rect;
        if (n == i || !sitsOnLine(items[n].role) || around[n] != around[i] || next.x < after ||
            next.y >= text.bottom() || text.y >= next.bottom())
            continue;
        int column = next.x;
        for (size_t m = 0; m < items.size(); ++m) {
            const Rect& other = items[m].rect;
            if (sitsOnLine(items[m].role) && around[m] == around[i] && other.x >= after &&
                other.x < next.right() && next.x < other.right())
                column = std::min(column, other.x);
        }
        end = std::min(end, column);
    }
    *atEdge = end == INT_MAX;
    if (*atEdge)
        end = around[i] < 0 ? clientWidth : items[around[i]].rect.right();
    return end;
}

// The room a label keeps beside it: `least`, or the design's own where
// that is smaller, but never less than none.
int gapBeside(const Item& item, int room, int least)
{
    return item.designed < 0 ? least : std::max(0, std::min(least, room - item.designed));
}

// The width a text takes on its line: its label's, or the design's.
int widthOf(const Item& item)
{
    return item.needed > 0 ? item.needed : item.rect.width;
}

// Where the next part of a sentence goes on from: the end of this part's
// text, as the design's spacing is from one text's end to the next.
int advanceOf(const Item& item)
{
    return item.advance >= 0 ? item.advance : widthOf(item);
}

// The design's blank between a part of a sentence and the part after it.
int spacingAfter(const Item& part, const Item& next)
{
    const int designed = part.designed >= 0 ? part.designed : part.rect.width;
    return std::max(0, next.rect.x - part.rect.x - designed);
}

} // namespace

Layout grow(const std::vector<Item>& items, int clientWidth, const Gaps& gaps)
{
    std::vector<int> around(items.size(), -1);
    for (size_t i = 0; i < items.size(); ++i)
        if (sitsOnLine(items[i].role))
            around[i] = frameAround(items, i);

    // Each sentence's parts in order, from the first.
    std::vector<int> nextPart(items.size(), -1);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].follows >= 0)
            nextPart[items[i].follows] = static_cast<int>(i);

    std::vector<Insertion> insertions;
    std::vector<Need> needs;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const Rect& r = item.rect;
        if (item.follows >= 0)
            continue;
        if (nextPart[i] >= 0) {
            // A sentence asks for room as one text, from its first part to
            // what follows its last.
            int width = widthOf(item), last = static_cast<int>(i);
            for (int n = nextPart[i]; n >= 0; last = n, n = nextPart[n])
                width += advanceOf(items[last]) - widthOf(items[last]) + spacingAfter(items[last], items[n]) + widthOf(items[n]);
            const Item& end = items[last];
            const int designed = end.rect.x + (end.designed >= 0 ? end.designed : end.rect.width) - r.x;
            if (width <= designed)
                continue;
            bool atEdge = false;
            const int to = roomEnd(items, around, last, clientWidth, gaps.text, &atEdge);
            const int gap = gapBeside(end, to - end.rect.x, atEdge ? gaps.margin : gaps.text);
            needs.push_back({r.x, to, r.x + width + gap - to});
            continue;
        }
        // What fits the design fits: a label no wider asks for nothing.
        if (item.needed <= 0 || item.needed <= item.designed)
            continue;
        switch (item.role) {
        case Role::Fixed:
            break;
        case Role::Text: {
            bool atEdge = false;
            const int end = roomEnd(items, around, i, clientWidth, gaps.text, &atEdge);
            const int gap = gapBeside(item, end - r.x, atEdge ? gaps.margin : gaps.text);
            needs.push_back({r.x, end, r.x + item.needed + gap - end});
            break;
        }
        case Role::Button: {
            const int wanted = item.needed + gapBeside(item, r.width, gaps.button);
            if (wanted > r.width)
                insertions.push_back({r.right(), wanted - r.width, static_cast<int>(i)});
            break;
        }
        case Role::Span:
        case Role::Frame: {
            const int least = item.role == Role::Frame ? gaps.caption : 2 * gaps.margin;
            needs.push_back({r.x, r.right(), item.needed + gapBeside(item, r.width, least) - r.width});
            break;
        }
        }
    }

    // Nearest ends first, each short of room given it at its end: space
    // there serves every later need that spans it too.
    std::stable_sort(needs.begin(), needs.end(), [](const Need& a, const Need& b) { return a.to < b.to; });
    auto inserted = [&insertions](int after, int upTo) {
        int sum = 0;
        for (const Insertion& ins : insertions)
            if (ins.at > after && ins.at <= upTo)
                sum += ins.amount;
        return sum;
    };
    for (const Need& need : needs) {
        const int short_ = need.excess - inserted(need.from, need.to);
        if (short_ > 0)
            insertions.push_back({need.to, short_, -1});
    }

    Layout out;
    out.rects.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        Rect r = item.rect;
        const int shift = inserted(INT_MIN, r.x);
        switch (item.role) {
        case Role::Fixed:
            break;
        case Role::Text:
            if (item.needed > 0)
                r.width = item.needed;
            break;
        case Role::Button:
            for (const Insertion& ins : insertions)
                if (ins.owner == static_cast<int>(i))
                    r.width += ins.amount;
            break;
        case Role::Span:
        case Role::Frame:
            r.width += inserted(r.x, r.right());
            break;
        }
        r.x += shift;
        out.rects.push_back(r);
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].follows < 0)
            for (int part = static_cast<int>(i), n = nextPart[i]; n >= 0; part = n, n = nextPart[n])
                out.rects[n].x = out.rects[part].x + advanceOf(items[part]) + spacingAfter(items[part], items[n]);
    out.clientWidth = clientWidth + inserted(INT_MIN, clientWidth);
    return out;
}

} // namespace growth
