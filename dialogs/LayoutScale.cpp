#include "dialogs/LayoutScale.h"

#include "platform/CompactLook.h"

#include <algorithm>
#include <cmath>
#include <wx/window.h>

wxPoint LayoutScale::apply(wxPoint designed) const
{
    return wxPoint(static_cast<int>(std::lround(designed.x * x)), static_cast<int>(std::lround(designed.y * y)));
}

wxSize LayoutScale::apply(wxSize designed) const
{
    return wxSize(designed.x < 0 ? designed.x : static_cast<int>(std::lround(designed.x * x)),
                  designed.y < 0 ? designed.y : static_cast<int>(std::lround(designed.y * y)));
}

LayoutScale measureLayoutScale(const wxWindow* window, const wxFont& font)
{
    // Letters across, like Windows' dialog units, and a line's height down.
    int width = 0, height = 0;
    window->GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height, nullptr,
                          nullptr, &font);
    const wxSize design = platform::designTextExtent();
    // Check boxes and frames grow with the system's scale whatever the face:
    // a face with short lines must not squeeze the rows below them.
    const double native = platform::controlScale(window);
    LayoutScale scale;
    scale.x = std::max({1.0, native, static_cast<double>(width) / design.x});
    scale.y = std::max({1.0, native, static_cast<double>(height) / design.y});
    return scale;
}
