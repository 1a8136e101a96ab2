// The air strike's parameters: the "description" of its power record.
#pragma once

#include <string>

#include "catalogue/Config.h"

class AirConfig : public Config {
public:
    explicit AirConfig(engine::Dictionary* description) : Config(description) {}

    // The aeroplane's animation and frame list.
    const std::string& getName() const { return stringValue("name"); }
    // The most bombs in flight at once.
    int getBulletCount() const { return intValue("bullet_count"); }
    // The bomb, as a projectile reads it; null when there is none.
    engine::Dictionary* getBulletDict() const { return dictionaryValue("bullet"); }
};
