// The campaign map file: its picture and its stage groups in the order they open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/LevelsMapItemConfig.h"
#include "catalogue/Config.h"

// Read through the dictionary cache from a file path; a missing file reads as an empty map.
class LevelsMapConfig : public Config {
public:
    explicit LevelsMapConfig(const std::string& path) : Config(path.c_str()) {}

    const std::string& getMapImagePath() const { return stringValue("map_image_path"); }
    // A condition for the whole map; no screen tests it.
    const std::string& getCondition() const { return stringValue("condition"); }
    // A record per dictionary of "items", in order; the caller owns them.
    std::vector<std::unique_ptr<LevelsMapItemConfig>> getItems() const;
};
