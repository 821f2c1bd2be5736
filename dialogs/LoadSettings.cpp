#include "dialogs/EditActionsDlg.h"

#include "config/ConfigEntry.h"
#include "dialogs/ActionCatalogue.h"
#include "dialogs/MessageBox.h"

#include <algorithm>
#include <map>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

namespace {

// Every value loading looks at, read from one reading of the file.
std::map<std::string, std::string> readSettings(const std::string& file)
{
    std::vector<std::string> keys{rowsKey};
    for (const ActionRow& action : actionCatalogue)
        for (const char* stem : action.stems)
            for (const char* suffix : {"_show", "_showWindow"})
                keys.push_back(flagKey(stem, suffix));
    std::vector<std::string> values = getValues(file, keys);
    std::map<std::string, std::string> settings;
    for (size_t i = 0; i < keys.size(); ++i)
        settings.emplace(keys[i], values[i]);
    return settings;
}

// Collects the values that could not be used, for one report at the end.
struct LoadReport {
    explicit LoadReport(const FilePlace& place) : place(place) {}

    const FilePlace& place;
    const wxString header = wxString::Format(
        // TRANSLATORS: Heads the list of unusable entries found when the file is read; %s is the
        // file's name. RESTORE DEFAULTS names the main window's button, in capitals.
        wxGETTEXT_IN_CONTEXT("load report: header", "%s is corrupted!\nIt is recommended you RESTORE DEFAULTS.\n\n"),
        place.shownName);
    wxString text = header;
    int badValues = 0;
    const std::map<std::string, std::string> settings = readSettings(place.file);

    const std::string& setting(const std::string& key) const { return settings.at(key); }

    void bad(const std::string& key, const std::string& value)
    {
        // TRANSLATORS: One line of the report: the first %s is the entry's key, the second the
        // value found, between > and <, both as they are in the file. Keep the line's end.
        text += wxString::Format(wxGETTEXT_IN_CONTEXT("load report: line", "%s returned bad value: >%s<\n"),
                                 shownText(key), shownText(value));
        ++badValues;
    }

    // True for "1", false for "0" and, reported, for anything else.
    bool flag(const std::string& key)
    {
        const std::string& value = setting(key);
        if (value == "1")
            return true;
        if (value != "0")
            bad(key, value);
        return false;
    }
};

} // namespace

void EditActionsDlg::loadSettings()
{
    LoadReport report(m_place);

    const std::string rows = report.setting(rowsKey);
    static const char* const validRows[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    if (std::find(std::begin(validRows), std::end(validRows), rows) != std::end(validRows)) {
        int n = std::stoi(rows);
        if (n == 0 || n > 10) {
            // TRANSLATORS: The first %s is the entry's key, the second the value read.
            const wxString text = wxGETTEXT_IN_CONTEXT("load: rows out of range", "%s out of range (%s), setting to 5.");
            showMessage(wxString::Format(text, shownText(rowsKey), shownText(rows)),
                        wxGETTEXT_IN_CONTEXT("load: rows out of range: caption", "Warning"), wxOK | wxICON_WARNING);
            n = 5;
        }
        m_rowsChoice->SetSelection(n - 1);
    } else {
        report.bad(rowsKey, rows);
        report.badValues = 1;
    }

    // Rows that drive several stems first: ticked when any of their keys is on.
    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        const ActionRow& action = actionCatalogue[row];
        if (action.stems.size() < 2)
            continue;
        bool show = false, perm = false;
        for (const char* stem : action.stems) {
            show |= report.flag(flagKey(stem, "_show"));
            perm |= report.flag(flagKey(stem, "_showWindow"));
        }
        m_rowBoxes[row].show->SetValue(show);
        m_rowBoxes[row].perm->SetValue(perm);
    }

    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        const ActionRow& action = actionCatalogue[row];
        if (action.stems.size() != 1)
            continue;
        for (int pass = action.loadedTwice ? 2 : 1; pass > 0; --pass) {
            if (report.flag(flagKey(action.stems[0], "_show")))
                m_rowBoxes[row].show->SetValue(true);
            if (report.flag(flagKey(action.stems[0], "_showWindow")))
                m_rowBoxes[row].perm->SetValue(true);
        }
    }

    if (report.text == report.header)
        return;
    if (report.badValues <= 60) {
        showMessage(report.text, fatalError(), wxOK | wxICON_ERROR);
        return;
    }
    // TRANSLATORS: %s is the file's path. RESTORE DEFAULTS names the main window's button.
    const wxString text = wxGETTEXT_IN_CONTEXT("load: nothing readable", "Could not read from %s !\nThe file is "
                                               "most likely corrupted or missing.\n\nIt is recommended you "
                                               "RESTORE DEFAULTS to re-create it.");
    showMessage(wxString::Format(text, m_place.shownPath), fatalError(), wxOK | wxICON_ERROR);
}
