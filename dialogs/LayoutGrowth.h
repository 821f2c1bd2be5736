#pragma once

#include <vector>

// Where a window's labels need more room than its fixed design gives them
// (a translation is often longer than the English), space goes in across,
// as a column goes into a spreadsheet: everything whose left edge is at or
// right of the place moves right, and frames, lines and the window that
// span the place widen. Heights never change. Rects in, rects out, in the
// window's pixels; nothing here knows a toolkit.
namespace growth {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const Rect& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

enum class Role {
    Fixed,  // keeps its width (a check box, a choice)
    Text,   // keeps the width of its text, which needs room up to what follows it on its line
    Button, // keeps its width unless its own label needs more
    Span,   // widens across space that goes in inside it (a line, a centred title)
    Frame,  // a Span that surrounds what its top left corner is in, its caption inside
};

struct Item {
    Role role = Role::Fixed;
    Rect rect;         // as designed, at the window's scale; a Text as wide as its designed label
    int needed = 0;    // width of the label it shows, 0 for none; no wider than designed asks for nothing
    int designed = -1; // width of the label of the design, -1 when the design has none
    int follows = -1;  // a Text that goes on with the sentence of the Text at this index, on its line
    int advance = -1;  // where its label's text ends, when that is short of `needed` (a box that holds
                       // ink past the text); the next part of its sentence goes on from there
};

// The least room beside a label. Where the design leaves less, as it does
// here and there, its own room is the least instead (but never less than
// none), so that a longer label is no tighter than the design's.
struct Gaps {
    int text = 6;     // from a text to what follows it on its line
    int margin = 6;   // from a text to the inside of its frame or the window
    int button = 16;  // a button's width beyond its label
    int caption = 20; // a frame's width beyond its caption
};

struct Layout {
    std::vector<Rect> rects; // one per item; a Text as wide as its label
    int clientWidth = 0;
};

// The parts of one sentence on one line follow each other at the design's
// spacing, whatever their widths: after a shorter part the rest of the
// sentence moves left, and a sentence that needs more room than its line
// has makes room as one text.
Layout grow(const std::vector<Item>& items, int clientWidth, const Gaps& gaps);

} // namespace growth
