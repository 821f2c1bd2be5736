#include "dialogs/EditActionsDlg.h"

#include "config/ConfigEntry.h"
#include "config/ProgramStrings.h"
#include "dialogs/ActionCatalogue.h"
#include "dialogs/MessageBox.h"

#include <utility>
#include <vector>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>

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
        showMessage("Entity " + std::string(rowsKey) + " set to wrong value (" + std::to_string(rows) +
                        "), setting to 1.",
                    "Warning!", wxOK | wxICON_WARNING);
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
    const std::vector<bool> written = setValues(cfgFile, batch.edits, &why);
    if (!why.empty()) {
        // The entries are there but the file could not be replaced: say
        // why, rather than blame the file's content.
        showMessage("Could not write to " + cfgFile + " !\n" + why +
                        ".\n\nThe file was left as it was; nothing has been saved.",
                    "Fatal Error", wxOK | wxICON_ERROR);
        return;
    }

    const std::string header = "There was an error while saving to " + cfgName +
                               "!\nIt is recommended you RESTORE DEFAULTS.\n\n";
    std::string report = header;
    int failedWrites = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        if (!written[i]) {
            report += "Entry " + batch.edits[i].first + " not found! Unable to update its value!\n";
            ++failedWrites;
        }
    }

    if (report != header && failedWrites > 58)
        showMessage("Could not write to " + cfgName +
                        " !\nThe file is most likely corrputed or missing.\n\nIt is recommended you RESTORE "
                        "DEFAULTS to re-create it.",
                    "Fatal Error", wxOK | wxICON_ERROR);
    else if (report != header)
        showMessage(report, "Fatal Error", wxOK | wxICON_ERROR);
    else
        showMessage("Save successful!\n\nIf you have ArmA running you must restart it for the changes to take effect.",
                    "Saved!", wxOK | wxICON_INFORMATION);
}
