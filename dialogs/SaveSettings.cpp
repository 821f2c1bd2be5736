#include "dialogs/EditActionsDlg.h"

#include "app/EditActionsApp.h"
#include "config/ConfigEntry.h"
#include "dialogs/ActionCatalogue.h"
#include "dialogs/MessageBox.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>

namespace {

struct SaveReport {
    const std::string header = "There was an error while saving to " + cfgName +
                               "!\nIt is recommended you RESTORE DEFAULTS.\n\n";
    std::string text = header;
    int failedWrites = 0;

    void write(const std::string& key, const std::string& value)
    {
        if (!setValue(cfgFile, key, value)) {
            text += "Entry " + key + " not found! Unable to update its value!\n";
            ++failedWrites;
        }
    }
};

const char* flagValue(const wxCheckBox* box)
{
    return box->GetValue() ? "1" : "0";
}

} // namespace

void EditActionsDlg::saveBtnClick(wxCommandEvent&)
{
    SaveReport report;

    // Every key of a multi-stem row gets its check box's value.
    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        const ActionRow& action = actionCatalogue[row];
        if (action.stems.size() < 2)
            continue;
        const char* show = flagValue(m_rowBoxes[row].show);
        for (const char* stem : action.stems)
            report.write(flagKey(stem, "_show"), show);
        const char* perm = flagValue(m_rowBoxes[row].perm);
        for (const char* stem : action.stems)
            report.write(flagKey(stem, "_showWindow"), perm);
    }

    int rows = m_rowsChoice->GetSelection() + 1;
    if (rows > 10) {
        showMessage("Entity " + std::string(rowsKey) + " set to wrong value (" + std::to_string(rows) +
                        "), setting to 1.",
                    "Warning!", wxOK | wxICON_WARNING);
        rows = 1;
        m_rowsChoice->SetSelection(0);
    }
    report.write(rowsKey, std::to_string(rows));

    for (size_t row = 0; row < actionCatalogue.size(); ++row) {
        const ActionRow& action = actionCatalogue[row];
        if (action.stems.size() != 1)
            continue;
        report.write(flagKey(action.stems[0], "_show"), flagValue(m_rowBoxes[row].show));
        report.write(flagKey(action.stems[0], "_showWindow"), flagValue(m_rowBoxes[row].perm));
    }

    if (report.text != report.header && report.failedWrites > 58)
        showMessage("Could not write to " + cfgName +
                        " !\nThe file is most likely corrputed or missing.\n\nIt is recommended you RESTORE "
                        "DEFAULTS to re-create it.",
                    "Fatal Error", wxOK | wxICON_ERROR);
    else if (report.text != report.header)
        showMessage(report.text, "Fatal Error", wxOK | wxICON_ERROR);
    else
        showMessage("Save successful!\n\nIf you have ArmA running you must restart it for the changes to take effect.",
                    "Saved!", wxOK | wxICON_INFORMATION);
}
