#include "dialogs/ActionCatalogue.h"

const char* const rowsKey = "ZRK_CfgActions_rows";

std::string flagKey(const char* stem, const char* suffix)
{
    return std::string("ZRK_CfgActions_") + stem + suffix;
}

// Left column from the top, then the right column.
const std::vector<ActionRow> actionCatalogue = {
    {"Auto-hover on", "ZRK_CfgActions_AutoHover_show", "ZRK_CfgActions_AutoHover_showWindow", {"AutoHover"}, false},
    {"Auto-hover off", "ZRK_CfgActions_AutoHoverCancel_show", "ZRK_CfgActions_AutoHoverCancel_showWindow", {"AutoHoverCancel"}, false},
    {"Eject from vehicle", "ZRK_CfgActions_Eject_show", "ZRK_CfgActions_Eject_showWindow", {"Eject"}, false},
    {"Engine off", "ZRK_CfgActions_EngineOff_show", "ZRK_CfgActions_EngineOff_showWindow", {"EngineOff"}, false},
    {"Engine on", "ZRK_CfgActions_EngineOn_show", "ZRK_CfgActions_EngineOn_showWindow", {"EngineOn"}, false},
    {"Flaps Down", "ZRK_CfgActions_FlapsDown_show", "ZRK_CfgActions_FlapsDown_showWindow", {"FlapsDown"}, false},
    {"Flaps Up", "ZRK_CfgActions_FlapsUp_show", "ZRK_CfgActions_FlapsUp_showWindow", {"FlapsUp"}, false},
    {"Gear", "ZRK_CfgActions_Gear_show", "ZRK_CfgActions_Gear_showWindow", {"Gear"}, true},
    {"Get out of vehicle", "ZRK_CfgActions_GetOut_show", "ZRK_CfgActions_GetOut_showWindow", {"GetOut"}, false},
    {"Handgun/Rifle switch", "handgunSwitchShow", "handgunSwitchPerm",
     {"HandGunOff", "HandGunOffStand", "HandGunOn", "HandGunOnStand"}, false},
    {"Landing gear - extend", "ZRK_CfgActions_LandGear_show", "ZRK_CfgActions_LandGear_showWindow", {"LandGear"}, false},
    {"Landing gear - retract", "ZRK_CfgActions_LandGearUp_show", "ZRK_CfgActions_LandGearUp_showWindow", {"LandGearUp"}, false},
    {"Lights on/off", "lightsShow", "lightsPerm", {"LightOff", "LightOn"}, false},
    {"Load new magazine", "ZRK_CfgActions_LoadEmptyMagazine_show", "ZRK_CfgActions_LoadEmptyMagazine_showWindow", {"LoadEmptyMagazine"}, false},
    {"Reload full magazine", "ZRK_CfgActions_LoadMagazine_show", "ZRK_CfgActions_LoadMagazine_showWindow", {"LoadMagazine"}, false},
    {"Load other magzine type", "ZRK_CfgActions_LoadOtherMagazine_show", "ZRK_CfgActions_LoadOtherMagazine_showWindow", {"LoadOtherMagazine"}, false},
    {"NVG on/off", "nvgShow", "nvgPerm", {"NVGoggles", "NVGogglesOff"}, false},
    {"Place mine/satchel charge", "ZRK_CfgActions_PutMagazine_show", "ZRK_CfgActions_PutMagazine_showWindow", {"PutMagazine"}, false},
    {"Salute", "ZRK_CfgActions_Salute_show", "ZRK_CfgActions_Salute_showWindow", {"Salute"}, false},
    {"Sit down", "ZRK_CfgActions_SitDown_show", "ZRK_CfgActions_SitDown_showWindow", {"SitDown"}, false},
    {"Switch rifle/launcher", "ZRK_CfgActions_SwitchWeapon_show", "ZRK_CfgActions_SwitchWeapon_showWindow", {"SwitchWeapon"}, false},
    {"Teamswitch", "ZRK_CfgActions_TeamSwitch_show", "ZRK_CfgActions_TeamSwitch_showWindow", {"TeamSwitch"}, false},
    {"Turn in", "ZRK_CfgActions_TurnIn_show", "ZRK_CfgActions_TurnIn_showWindow", {"TurnIn"}, false},
    {"Turn out", "ZRK_CfgActions_TurnOut_show", "ZRK_CfgActions_TurnOut_showWindow", {"TurnOut"}, false},
};
