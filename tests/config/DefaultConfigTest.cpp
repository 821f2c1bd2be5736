#include "config/ConfigEntry.h"
#include "config/DefaultConfig.h"
#include "config/TextFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct StemDefaults {
    const char* stem;
    const char* show;
    const char* showWindow;
};

// The game's defaults, as the add-on documents them.
const StemDefaults stems[] = {
    {"AutoHover", "1", "0"},
    {"AutoHoverCancel", "1", "1"},
    {"CancelAction", "1", "1"},
    {"CancelLand", "1", "0"},
    {"CancelTakeFlag", "1", "1"},
    {"Deactivate", "1", "1"},
    {"DeactivateMine", "1", "1"},
    {"Diary", "1", "0"},
    {"DropMagazine", "1", "0"},
    {"DropWeapon", "1", "1"},
    {"Eject", "1", "0"},
    {"EngineOff", "1", "0"},
    {"EngineOn", "1", "0"},
    {"FireInflame", "1", "1"},
    {"FirePutDown", "1", "1"},
    {"FlapsDown", "1", "0"},
    {"FlapsUp", "1", "0"},
    {"Gear", "1", "1"},
    {"GetInCargo", "1", "1"},
    {"GetInCommander", "1", "1"},
    {"GetInDriver", "1", "1"},
    {"GetInGunner", "1", "1"},
    {"GetInPilot", "1", "1"},
    {"GetInTurret", "1", "1"},
    {"GetOut", "1", "0"},
    {"HandGunOff", "1", "0"},
    {"HandGunOffStand", "1", "0"},
    {"HandGunOn", "1", "0"},
    {"HandGunOnStand", "1", "0"},
    {"Heal", "1", "1"},
    {"HideBody", "1", "0"},
    {"HideWeapon", "1", "0"},
    {"IngameMenu", "1", "0"},
    {"LadderDown", "1", "0"},
    {"LadderOff", "1", "0"},
    {"LadderOnDown", "1", "1"},
    {"LadderOnUp", "1", "1"},
    {"LadderUp", "1", "0"},
    {"Land", "1", "0"},
    {"LandGear", "1", "0"},
    {"LandGearUp", "1", "0"},
    {"LightOff", "1", "0"},
    {"LightOn", "1", "0"},
    {"LoadEmptyMagazine", "1", "1"},
    {"LoadMagazine", "0", "0"},
    {"LoadOtherMagazine", "1", "0"},
    {"ManualFire", "1", "0"},
    {"ManualFireCancel", "1", "0"},
    {"MarkEntity", "1", "1"},
    {"MarkWeapon", "1", "0"},
    {"MoveToCargo", "1", "0"},
    {"MoveToCommander", "1", "0"},
    {"MoveToDriver", "1", "0"},
    {"MoveToGunner", "1", "0"},
    {"MoveToPilot", "1", "0"},
    {"MoveToTurret", "1", "0"},
    {"NVGoggles", "0", "0"},
    {"NVGogglesOff", "0", "0"},
    {"PutMagazine", "1", "0"},
    {"PutWeapon", "1", "1"},
    {"Rearm", "1", "1"},
    {"Refuel", "1", "1"},
    {"Repair", "1", "1"},
    {"ReturnFlag", "1", "1"},
    {"Salute", "0", "0"},
    {"ScudCancel", "1", "0"},
    {"ScudLaunch", "1", "0"},
    {"ScudStart", "1", "0"},
    {"SetTimer", "1", "1"},
    {"SitDown", "0", "0"},
    {"StartTimer", "1", "0"},
    {"StrokeFist", "1", "0"},
    {"StrokeGun", "1", "0"},
    {"SwitchMagazine", "1", "0"},
    {"SwitchWeapon", "1", "0"},
    {"TakeDropMagazine", "1", "0"},
    {"TakeDropWeapon", "1", "0"},
    {"TakeFlag", "1", "1"},
    {"TakeMagazine", "1", "1"},
    {"TakeMine", "1", "1"},
    {"TakeWeapon", "1", "1"},
    {"Talk", "1", "1"},
    {"TeamSwitch", "0", "0"},
    {"TouchOff", "1", "0"},
    {"TurnIn", "1", "0"},
    {"TurnOut", "1", "0"},
    {"UseMagazine", "1", "0"},
    {"User", "1", "1"},
    {"UserType", "1", "1"},
    {"UseWeapon", "1", "0"},
    {"WeaponInHand", "0", "0"},
    {"WeaponOnBack", "0", "0"},
};

TEST(DefaultConfig, HasTheDocumentedShape)
{
    std::string text(defaultConfigText, defaultConfigLength);
    EXPECT_EQ(text.size(), 9497u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 288);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > 0; }));
    size_t entries = 0, pos = 0;
    while ((pos = text.find("#define ", pos)) != std::string::npos)
        ++entries, ++pos;
    EXPECT_EQ(entries, 185u);
    const std::string last = "#define ZRK_CfgActions_WeaponOnBack_showWindow 0\t// 0\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(DefaultConfig, EveryEntryReadsBackWithItsDefault)
{
    TempDir dir;
    std::string path = dir.file("ZRK_cfgActions.hpp");
    ASSERT_TRUE(config::writeTextFile(path, std::string_view(defaultConfigText, defaultConfigLength)));
    std::string disk = readBytes(path);
    EXPECT_EQ(disk.size(), 9785u);
    EXPECT_EQ(disk.substr(disk.size() - 2), "\r\n");

    EXPECT_EQ(getValue(path, "ZRK_CfgActions_rows"), "5");
    ASSERT_EQ(std::size(stems), 92u);
    for (const StemDefaults& s : stems) {
        std::string key = std::string("ZRK_CfgActions_") + s.stem;
        EXPECT_EQ(getValue(path, key + "_show"), s.show) << key;
        EXPECT_EQ(getValue(path, key + "_showWindow"), s.showWindow) << key;
    }
}

} // namespace
