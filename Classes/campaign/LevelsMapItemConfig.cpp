/*
 * Collects the stage file paths of a group's "levels" array in file order; a group without that
 * array has no stages.
 */
#include "campaign/LevelsMapItemConfig.h"

std::vector<std::string> LevelsMapItemConfig::getLevels() const {
    std::vector<std::string> paths;
    const engine::Array* levels = arrayValue("levels");
    if (!levels)
        return paths;
    for (const engine::Value& level : *levels) {
        if (const engine::Dictionary* stage = level.asDictionary())
            paths.push_back(stage->stringValue("path"));
    }
    return paths;
}
