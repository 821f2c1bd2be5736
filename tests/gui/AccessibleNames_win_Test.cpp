// What a Windows screen reader asks each control for: its name, through
// the accessibility interface that Windows gives every window (oleacc).
#include "gui/MainDialogFixture.h"

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <vector>

namespace {

// The rows as the window shows them: the left box top to bottom, then the right.
const char* const rowLabels[] = {
    "Auto-hover on", "Auto-hover off", "Eject from vehicle", "Engine off", "Engine on", "Flaps Down",
    "Flaps Up", "Gear", "Get out of vehicle", "Handgun/Rifle switch", "Landing gear - extend",
    "Landing gear - retract", "Lights on/off", "Load new magazine", "Reload full magazine",
    "Load other magzine type", "NVG on/off", "Place mine/satchel charge", "Salute", "Sit down",
    "Switch rifle/launcher", "Teamswitch", "Turn in", "Turn out",
};

wxString accessibleName(wxWindow* w)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(static_cast<HWND>(w->GetHWND()), static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return "(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    wxString result = "(no name)";
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        result = wxString(name);
        SysFreeString(name);
    }
    object->Release();
    return result;
}

using AccessibleNames = MainDialogTest;

TEST_F(AccessibleNames, EveryCheckBoxByRowAndColumnAndTheChoiceByItsLabel)
{
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    open()->Show();
    flushEvents();
    std::vector<wxString> boxes;
    for (wxWindow* w : m_dlg->controls())
        if (dynamic_cast<wxCheckBox*>(w))
            boxes.push_back(accessibleName(w));
    std::vector<wxString> expected;
    for (const char* row : rowLabels)
        for (const char* column : {" Show?", " Permanent?"})
            expected.push_back(wxString(row) + column);
    std::sort(boxes.begin(), boxes.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(boxes.size(), expected.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].ToStdString(), expected[i].ToStdString());
    EXPECT_EQ(accessibleName(rows()).ToStdString(), "Number of Action Menu rows displayed at once:");
    // The buttons keep the names Windows gives them, their labels.
    EXPECT_EQ(accessibleName(m_dlg->FindWindow(2462)).ToStdString(), "Save!");
}

} // namespace
