#pragma once

#include <string>
#include <vector>

// Which configuration keys each action row of the main window drives.
// Loading and saving both walk this table in its order.
struct ActionRow {
    const char* label;
    const char* showBox;  // window names of the row's check boxes
    const char* permBox;
    std::vector<const char*> stems;
    bool loadedTwice;     // the row is read and reported twice when loading
};

extern const std::vector<ActionRow> actionCatalogue;

extern const char* const rowsKey;

// "ZRK_CfgActions_" + stem + suffix
std::string flagKey(const char* stem, const char* suffix);
