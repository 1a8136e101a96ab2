// The description of a projectile: the "bullet" dictionary of an artillery unit or an air strike.
#pragma once

#include <string>

#include "catalogue/Config.h"

// Typed access to a bullet dictionary; every getter reads its key again.
class BulletConfig : public Config {
public:
    // The flight states of a projectile: not launched (or spent), flying, landed.
    enum class BULLET_STATE { IDLE = 0, FLYING = 1, HIT = 2 };

    explicit BulletConfig(engine::Dictionary* dictionary) : Config(dictionary) {}

    // Projectile kind; names its pictures.
    const std::string& getName() const { return stringValue("name"); }
    // Damage dealt to every enemy within range on impact.
    float getDamage() const { return floatValue("damage"); }
    // Blast radius in map pixels.
    float getRange() const { return floatValue("range"); }
    // Launch angle of ballistic shells, degrees.
    float getAngle() const { return floatValue("angle"); }
};
