// One entry of an army: which unit it is and where on the deployment grid it stands.
#pragma once

#include <memory>
#include <string>

#include "catalogue/Config.h"
#include "catalogue/UnitConfig.h"

class BattleUnitConfig : public Config {
public:
    explicit BattleUnitConfig(engine::Dictionary* dictionary) : Config(dictionary) {}

    // Grid column and row.
    int getUnitPositionX() const { return intValue("position_x"); }
    int getUnitPositionY() const { return intValue("position_y"); }
    // A new record of the unit description, owned by the caller.
    std::unique_ptr<UnitConfig> getUnitConfig() const;
    // Any non-zero value faces right.
    UnitConfig::UNIT_DIRECT getDirect() const;
    const std::string& getUnitsIcon() const { return stringValue("units_icon"); }
};
