// The reinforcement's parameters: the "description" of its power record, a unit description.
#pragma once

#include <memory>

#include "catalogue/Config.h"
#include "catalogue/UnitConfig.h"

class SpawnConfig : public Config {
public:
    explicit SpawnConfig(engine::Dictionary* description)
        : Config(description), unit_(std::make_unique<UnitConfig>(description)) {}

    // The unit the power brings, over the same dictionary.
    const UnitConfig* getUnitConfig() const { return unit_.get(); }

private:
    std::unique_ptr<UnitConfig> unit_;
};
