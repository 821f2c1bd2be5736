#include "dialogs/MessageBox.h"

#include "platform/Accessibility.h"
#include "platform/Folders.h"

#include <cstdio>
#include <wx/msgdlg.h>
#include <wx/strconv.h>
#include <wx/translation.h>

namespace {

std::string escaped(unsigned c)
{
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", c);
    return text;
}

std::string displayText(const std::string& text)
{
    std::string shown;
    for (unsigned char c : text) {
        if ((c < 0x20 && c != '\n') || c == 0x7F)
            shown += escaped(c);
        else
            shown += static_cast<char>(c);
    }
    return shown;
}

} // namespace

int showMessage(const wxString& text, const wxString& caption, long style)
{
    platform::nameMessageBoxesByCaption();
    return wxMessageBox(text, caption, style, nullptr);
}

wxString fatalError()
{
    // TRANSLATORS: The caption of every box that reports a failure to read or write the file.
    return wxGETTEXT_IN_CONTEXT("failure box: caption", "Fatal Error");
}

wxString shownText(const std::string& bytes)
{
    const std::string shown = displayText(bytes);
    return wxString(shown.data(), wxConvISO8859_1, shown.size());
}

wxString shownPath(const wxString& path)
{
    wxString shown;
    for (wxUniChar c : platform::readablePath(path)) {
        const auto code = c.GetValue();
        if (code < 0x20 || (code >= 0x7F && code < 0xA0))
            shown += escaped(code);
        else if (code == 0x2028 || code == 0x2029) // Pango breaks the line there
            shown += code == 0x2028 ? "\\u2028" : "\\u2029";
        else
            shown += c;
    }
    return shown;
}

wxString displayFileName(const std::string& name)
{
    const wxString utf8 = wxString::FromUTF8(name.data(), name.size());
    if (!utf8.empty() || name.empty())
        return utf8;
    return shownText(name);
}
