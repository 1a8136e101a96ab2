/*
 * Turns the map file's "items" array into records the caller owns, keeping file order; a map
 * without that array gives an empty list.
 */
#include "campaign/LevelsMapConfig.h"

std::vector<std::unique_ptr<LevelsMapItemConfig>> LevelsMapConfig::getItems() const {
    std::vector<std::unique_ptr<LevelsMapItemConfig>> items;
    const engine::Array* entries = arrayValue("items");
    if (!entries)
        return items;
    for (const engine::Value& entry : *entries) {
        if (engine::Dictionary* group = entry.asDictionary())
            items.push_back(std::make_unique<LevelsMapItemConfig>(group));
    }
    return items;
}
