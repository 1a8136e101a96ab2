// An army dictionary: the enemy army file of a stage, or the player's army from the rally grid.
#pragma once

#include <memory>
#include <vector>

#include "catalogue/BattleUnitConfig.h"
#include "catalogue/Config.h"

class ArmyConfig : public Config {
public:
    explicit ArmyConfig(engine::Dictionary* dictionary) : Config(dictionary) {}

    // The unit entries in order, up to the first entry that is not a dictionary.
    std::vector<std::unique_ptr<BattleUnitConfig>> getBattleUnits() const;
};
