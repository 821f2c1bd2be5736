#include "dialogs/EditActionsDlg.h"

#include "config/ConfigEntry.h"
#include "dialogs/ActionCatalogue.h"
#include "dialogs/MessageBox.h"

#include <utility>
#include <vector>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

namespace {

// The entries of one save, in the order they are written; the file is
// rewritten once, at the end, with all of them.
struct SaveBatch {
    std::vector<std::pair<std::string, std::string>> edits;

    void write(const std::string& key, const std::string& value) { edits.emplace_back(key, value); }
};

const char* flagValue(const wxCheckBox* box)
{
    return box->GetValue() ? "1" : "0";
}

} // namespace

void EditActionsDlg::saveBtnClick(wxCommandEvent&)
{
    SaveBatch batch;

    // Every key of a multi-stem row gets its check box's value.
    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        const ActionRow& action = actionCatalogue[row];
        if (action.stems.size() < 2)
            continue;
        const char* show = flagValue(m_rowBoxes[row].show);
        for (const char* stem : action.stems)
            batch.write(flagKey(stem, "_show"), show);
        const char* perm = flagValue(m_rowBoxes[row].perm);
        for (const char* stem : action.stems)
            batch.write(flagKey(stem, "_showWindow"), perm);
    }

    int rows = m_rowsChoice->GetSelection() + 1;
    if (rows > 10) {
        // TRANSLATORS: %s is the entry's key, %d the number of rows the window held.
        const wxString text = wxGETTEXT_IN_CONTEXT("save: rows out of range", "Entity %s set to wrong value (%d), "
                                                   "setting to 1.");
        showMessage(wxString::Format(text, shownText(rowsKey), rows),
                    wxGETTEXT_IN_CONTEXT("save: rows out of range: caption", "Warning!"), wxOK | wxICON_WARNING);
        rows = 1;
        m_rowsChoice->SetSelection(0);
    }
    batch.write(rowsKey, std::to_string(rows));

    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        const ActionRow& action = actionCatalogue[row];
        if (action.stems.size() != 1)
            continue;
        batch.write(flagKey(action.stems[0], "_show"), flagValue(m_rowBoxes[row].show));
        batch.write(flagKey(action.stems[0], "_showWindow"), flagValue(m_rowBoxes[row].perm));
    }

    std::string why;
    const std::vector<bool> written = setValues(m_place.file, batch.edits, &why);
    if (!why.empty()) {
        // The entries are there but the file could not be replaced: say
        // why, rather than blame the file's content.
        // TRANSLATORS: The first %s is the file's path, the second the system's reason, in the
        // system's words.
        const wxString text = wxGETTEXT_IN_CONTEXT("save: file not replaced", "Could not write to %s !\n%s.\n\n"
                                                   "The file was left as it was; nothing has been saved.");
        showMessage(wxString::Format(text, m_place.shownPath, shownText(why)), fatalError(),
                    wxOK | wxICON_ERROR);
        return;
    }

    // TRANSLATORS: Heads the list of entries that could not be saved; %s is the file's name.
    // RESTORE DEFAULTS names the main window's button, in capitals.
    const wxString header = wxString::Format(wxGETTEXT_IN_CONTEXT("save report: header", "There was an error while "
                                                                  "saving to %s!\nIt is recommended you RESTORE "
                                                                  "DEFAULTS.\n\n"),
                                             m_place.shownName);
    wxString report = header;
    int failedWrites = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        if (!written[i]) {
            // TRANSLATORS: One line of the report; %s is the entry's key. Keep the line's end.
            const wxString line = wxGETTEXT_IN_CONTEXT("save report: line", "Entry %s not found! Unable to update "
                                                       "its value!\n");
            report += wxString::Format(line, shownText(batch.edits[i].first));
            ++failedWrites;
        }
    }

    if (report != header && failedWrites > 58) {
        // TRANSLATORS: %s is the file's name. RESTORE DEFAULTS names the main window's button.
        const wxString text = wxGETTEXT_IN_CONTEXT("save: nothing written", "Could not write to %s !\nThe file is "
                                                   "most likely corrputed or missing.\n\nIt is recommended you "
                                                   "RESTORE DEFAULTS to re-create it.");
        showMessage(wxString::Format(text, m_place.shownName), fatalError(), wxOK | wxICON_ERROR);
    } else if (report != header) {
        showMessage(report, fatalError(), wxOK | wxICON_ERROR);
    } else {
        // TRANSLATORS: ArmA is the game.
        const wxString text = wxGETTEXT_IN_CONTEXT("save: done", "Save successful!\n\nIf you have ArmA running "
                                                   "you must restart it for the changes to take effect.");
        showMessage(text, wxGETTEXT_IN_CONTEXT("save: done: caption", "Saved!"), wxOK | wxICON_INFORMATION);
    }
}
