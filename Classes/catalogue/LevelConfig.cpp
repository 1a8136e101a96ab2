/*
 * Opens a stage file and supplies the values that need more than a key lookup: the enemy army's
 * dictionary and the grid size.
 */
#include "catalogue/LevelConfig.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"

namespace {
constexpr int kDefaultGridSize = 3;
}

LevelConfig::LevelConfig(const std::string& path) : Config(path.c_str()) {}

engine::RefPtr<engine::Dictionary> LevelConfig::getArmyDict() const {
    const std::string& name = stringValue("npc_army");
    const std::string path = engine::Files::instance().fullPath(name);
    // An unresolved name is logged and ends here, before readFile is given an empty path.
    if (path.empty()) {
        engine::log("Dict %s not found", engine::logName(name).c_str());
        return nullptr;
    }
    return engine::plist::readFile(path);
}

int LevelConfig::getGridWidth() const {
    // A stored 0 counts as missing and becomes 3; a negative number passes through unchanged.
    const int columns = intValue("grid_width");
    return columns == 0 ? kDefaultGridSize : columns;
}

int LevelConfig::getGridHeight() const {
    const int rows = intValue("grid_height");
    return rows == 0 ? kDefaultGridSize : rows;
}
