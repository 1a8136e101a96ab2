/*
 * Opens the base's building list, hands out its item dictionaries and reads single fields from
 * them. The static readers accept a null item and answer 0 or empty text.
 */
#include "catalogue/MapBuildConfig.h"

#include "catalogue/Resources.h"

MapBuildConfig::MapBuildConfig() : Config(Resources::MAP_BUILD_PLIST) {}

MapBuildConfig::MapBuildConfig(engine::Dictionary* root) : Config(root) {}

std::vector<engine::Dictionary*> MapBuildConfig::getItems() const {
    std::vector<engine::Dictionary*> items;
    const engine::Array* list = arrayValue("items");
    if (list == nullptr) {
        return items;
    }
    for (const engine::Value& entry : *list) {
        engine::Dictionary* item = entry.asDictionary();
        if (item == nullptr) {
            // Ends the list instead of skipping the element: a dictionary, a number and another
            // dictionary give one item.
            break;
        }
        items.push_back(item);
    }
    return items;
}

int MapBuildConfig::getId(engine::Dictionary* item) {
    return item != nullptr ? item->get("id").asInt() : 0;
}

int MapBuildConfig::getType(engine::Dictionary* item) {
    return item != nullptr ? item->get("type").asInt() : 0;
}

std::string MapBuildConfig::getName(engine::Dictionary* item) {
    return item != nullptr ? item->get("name").asString() : std::string();
}
