// The unit catalogue, read from "game_units.plist".
#pragma once

#include <memory>
#include <vector>

#include "catalogue/UnitInfo.h"

// Reads the unit kinds once, through the dictionary cache, and owns them in file order.
class Game {
public:
    // Reads the units; a file that cannot be read, or lacks "units", gives none.
    Game();

    const std::vector<std::unique_ptr<UnitInfo>>& getUnits() const { return units_; }

private:
    std::vector<std::unique_ptr<UnitInfo>> units_;
};
