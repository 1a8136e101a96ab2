// The base strip's list file: which buildings stand on the base, in which order, under which
// picture names. Also the one numbering of building kinds that the save file, the timed jobs and
// the catalogue share.
#pragma once

#include <string>
#include <vector>

#include "catalogue/Config.h"

// Reads "mainmenu/map/menu_items.plist": the root's "items" array of dictionaries with "id",
// "type" and "name".
class MapBuildConfig : public Config {
public:
    // The building kinds; 0 and 4 are map items without levels.
    enum BUILD_TYPE : int {
        BARRACKS = 1,
        RALLY = 2,
        MINE = 3,
        SHOP = 5,
        LAB = 6,
    };

    // Reads the list file through the dictionary cache.
    MapBuildConfig();
    // Over a dictionary already read (tests, tools); null reads as an empty list.
    explicit MapBuildConfig(engine::Dictionary* root);

    // The item dictionaries in strip order, stopping at the first element that is not a
    // dictionary. The dictionaries stay owned by the list file.
    std::vector<engine::Dictionary*> getItems() const;

    static int getId(engine::Dictionary* item);
    static int getType(engine::Dictionary* item);
    static std::string getName(engine::Dictionary* item);
};
