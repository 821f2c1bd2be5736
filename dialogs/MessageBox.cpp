#include "dialogs/MessageBox.h"

#include "platform/Accessibility.h"

#include <cstdio>
#include <wx/msgdlg.h>
#include <wx/strconv.h>

namespace {

std::string displayText(const std::string& text)
{
    std::string shown;
    for (unsigned char c : text) {
        if ((c < 0x20 && c != '\n') || c == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

} // namespace

int showMessage(const std::string& text, const std::string& caption, long style)
{
    const std::string shown = displayText(text);
    return showShownText(wxString(shown.data(), wxConvISO8859_1, shown.size()), caption, style);
}

int showShownText(const wxString& text, const std::string& caption, long style)
{
    platform::nameMessageBoxesByCaption();
    return wxMessageBox(text, wxString(caption.data(), wxConvISO8859_1, caption.size()), style, nullptr);
}

wxString displayFileName(const std::string& name)
{
    const wxString utf8 = wxString::FromUTF8(name.data(), name.size());
    if (!utf8.empty() || name.empty())
        return utf8;
    const std::string shown = displayText(name);
    return wxString(shown.data(), wxConvISO8859_1, shown.size());
}
