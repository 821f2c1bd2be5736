#include "dialogs/helpDlg.h"

#include <wx/stattext.h>

// The help window's controls in creation order; each frame comes after the
// texts it surrounds.
namespace {

const FontSpec& tahoma_8 = designFont;
const FontSpec segoe_ui_7{7, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Segoe UI"};
const FontSpec segoe_ui_8{8, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Segoe UI"};
const FontSpec segoe_ui_8_bold{8, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Segoe UI"};
const FontSpec segoe_ui_8_italic{8, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false, "Segoe UI"};
const FontSpec segoe_ui_semibold_8_bold{8, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Segoe UI Semibold"};
const FontSpec segoe_ui_16_bold_underlined{16, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, true, "Segoe UI"};

} // namespace

const ControlSpec helpDlg::controlTable[helpDlg::controlCount] = {
    {Kind::StaticText, 1349, "WxStaticText36", "and its contents.", {501, 244}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1348, "WxStaticText35", "and its contents.", {480, 209}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1347, "delCfgPath", "ArmA Install\\Dta\\Quillion", {368, 244}, {-1, -1}, segoe_ui_8_italic, 0},
    {Kind::Button, 1346, "closeBtn", "Close", {386, 449}, {86, 22}, tahoma_8, 0},
    {Kind::StaticText, 1345, "cfgLocation", "ArmA Install\\Dta\\Quillion\\ZRK_cfgActions.hpp", {312, 410}, {-1, -1}, segoe_ui_8_italic, 0},
    {Kind::StaticText, 1344, "WxStaticText43", "You can still edit the config manually though. Its location is:", {299, 395}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1343, "WxStaticText42", "really bloated, which is something I wanted to avoid.", {299, 373}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1342, "WxStaticText41", "of this app. Not because I wanted to, but beause it would get", {299, 358}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1341, "WxStaticText40", "There are much, much more which you I decided to keep out", {299, 343}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1340, "WxStaticText39", "have a hotkey assigned to them.", {299, 323}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1339, "WxStaticText38", "Nope. The Quillion only shows those actions which can", {299, 309}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1338, "WxStaticText37", "Is what this program shows me all the actions I can edit?", {279, 291}, {-1, -1}, segoe_ui_semibold_8_bold, 0},
    {Kind::StaticBox, 1337, "groupBox", "Advanced: Too few actions?", {273, 270}, {330, 169}, segoe_ui_8_bold, 0},
    {Kind::StaticText, 1334, "WxStaticText34", "Delete directory", {290, 244}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1333, "WxStaticText33", "If you do not wish to keep the config file:", {282, 228}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1331, "WxStaticText31", "ArmA Install/@Quillion", {360, 209}, {-1, -1}, segoe_ui_8_italic, 0},
    {Kind::StaticText, 1330, "WxStaticText27", "Delete directory", {281, 209}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticBox, 1329, "groupBox", "Uninstalling Quillion:", {273, 187}, {330, 83}, segoe_ui_8_bold, 0},
    {Kind::StaticText, 1328, "WxStaticText18", "option to take effect.", {58, 324}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1327, "WxStaticText17", "Show must be allowed in order for this", {58, 311}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1326, "WxStaticText16", "hidden at that time.", {58, 298}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1325, "WxStaticText15", "screen even when the action menu itself is", {58, 285}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1324, "WxStaticText14", "name/icon will display on the center of the", {58, 272}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1323, "WxStaticText13", "- when Permanent is allowed the action's", {52, 259}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1322, "WxStaticText12", "- Permanent?", {35, 244}, {-1, -1}, segoe_ui_semibold_8_bold, 0},
    {Kind::StaticText, 1321, "WxStaticText11", "display in the action menu.", {59, 227}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1320, "WxStaticText10", "- controls whether the action will ever", {52, 214}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1319, "WxStaticText9", "- Show?", {35, 199}, {-1, -1}, segoe_ui_semibold_8_bold, 0},
    {Kind::StaticText, 1318, "WxStaticText8", "- descriptional name of the action.", {52, 182}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1317, "WxStaticText7", "- Action Name", {35, 167}, {-1, -1}, segoe_ui_semibold_8_bold, 0},
    {Kind::StaticText, 1316, "WxStaticText6", "Action Menu Entries", {26, 151}, {-1, -1}, segoe_ui_8_bold, 0},
    {Kind::StaticText, 1315, "WxStaticText5", "menu display at once.", {42, 131}, {-1, -1}, segoe_ui_8, 0},
    {Kind::StaticText, 1314, "WxStaticText4", "- lets you select how many lines will the action", {35, 119}, {-1, -1}, segoe_ui_8, 0},
    {Kind::StaticText, 1313, "WxStaticText2", "Action Menu Rows", {26, 104}, {-1, -1}, segoe_ui_8_bold, 0},
    {Kind::StaticBox, 1192, "groupBox", "Options:", {9, 87}, {260, 255}, segoe_ui_8_bold, 0},
    {Kind::StaticText, 1055, "someModsPath", "\"X:\\ArmA Install\\arma.exe\" -mod=@mod1;@mod2;@Quillion", {291, 163}, {-1, -1}, segoe_ui_8_italic, 0},
    {Kind::StaticText, 1054, "WxStaticText30", "or add it to your existing list of mods:", {282, 148}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1053, "WxStaticText29", "-mod=@Quillion", {473, 104}, {-1, -1}, segoe_ui_8_bold, 0},
    {Kind::StaticText, 1052, "WxStaticText28", "as a parameter behind the path:", {282, 118}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1051, "noModsPath", "\"X:\\ArmA Install\\arma.exe\" -mod=@Quillion", {291, 133}, {-1, -1}, segoe_ui_8_italic, 0},
    {Kind::StaticText, 1050, "WxStaticText26", "Create a shortcut to arma.exe and add", {282, 104}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticBox, 1048, "groupBox", "Launching the game:", {273, 88}, {330, 99}, segoe_ui_8_bold, 0},
    {Kind::StaticText, 1046, "WxStaticText3", "changes will be discarded.", {39, 469}, {-1, -1}, segoe_ui_8, 0},
    {Kind::StaticText, 1045, "WxStaticText25", "If not used before exiting the program the", {39, 456}, {-1, -1}, segoe_ui_8, 0},
    {Kind::StaticText, 1044, "WxStaticText24", "- saves all the changes made to the settings.", {31, 443}, {-1, -1}, segoe_ui_8, 0},
    {Kind::StaticText, 1043, "WxStaticText23", "Save!", {23, 427}, {-1, -1}, segoe_ui_8_bold, 0},
    {Kind::StaticText, 1039, "WxStaticText22", "- reverts settings to game's defaults.", {35, 408}, {-1, -1}, segoe_ui_8, 0},
    {Kind::StaticText, 1038, "WxStaticText21", "Restore Defaults", {26, 393}, {-1, -1}, segoe_ui_8_bold, 0},
    {Kind::StaticText, 1036, "WxStaticText20", "- displays this window.", {35, 373}, {-1, -1}, segoe_ui_8, 0},
    {Kind::StaticText, 1035, "WxStaticText19", "Help", {26, 358}, {-1, -1}, segoe_ui_8_bold, 0},
    {Kind::StaticBox, 1033, "groupBox", "Buttons:", {9, 343}, {260, 145}, segoe_ui_8_bold, 0},
    {Kind::StaticBox, 1009, "groupBox", "", {4, 78}, {605, 415}, tahoma_8, 0},
    {Kind::StaticText, 1006, "author", "", {13, 60}, {-1, -1}, tahoma_8, 0},
    {Kind::StaticText, 1005, "versionNum", "", {9, 43}, {595, 15}, segoe_ui_7, wxALIGN_CENTRE | wxST_NO_AUTORESIZE},
    {Kind::StaticText, 1004, "WxStaticText1", "Quillion", {9, 14}, {595, 31}, segoe_ui_16_bold_underlined, wxALIGN_CENTRE | wxST_NO_AUTORESIZE},
    {Kind::StaticBox, 1001, "groupBox", "", {4, 4}, {605, 74}, tahoma_8, 0},
};
