// The description of one unit in a battle: a unit dictionary of an army or of the catalogue.
#pragma once

#include <string>

#include "catalogue/Config.h"

// Typed access to a unit dictionary; every getter reads its key again.
class UnitConfig : public Config {
public:
    enum UNIT_DIRECT { LEFT = 0, RIGHT = 1 };

    explicit UnitConfig(engine::Dictionary* dictionary) : Config(dictionary) {}

    // Catalogue id of the unit kind.
    int getId() const { return intValue("id"); }
    // The player's own number for this soldier; 0 for enemy units.
    int getPostId() const { return intValue("postId"); }
    const std::string& getUnitName() const { return stringValue("name"); }
    // Behaviour kind: "melee", "range", "medic" or "bullet".
    const std::string& getUnitType() const { return stringValue("type"); }
    float getUnitHealth() const { return floatValue("health"); }
    // Damage per hit; for a medic, health restored per heal.
    float getUnitDamage() const { return floatValue("damage"); }
    float getUnitProtect() const { return floatValue("protect"); }
    // Seconds between two hits.
    float getUnitAbility() const { return floatValue("ability"); }
    // Attack range in map pixels.
    float getUnitRange() const { return floatValue("range"); }
    // Smallest firing distance of artillery, map pixels.
    float getMinimalRange() const { return floatValue("minimal_range"); }
    // Speed factors in metres per second.
    float getSpeedX() const { return floatValue("speed_x"); }
    float getSpeedY() const { return floatValue("speed_y"); }
    // Seconds of one cycle of the attack animation. A missing or zero value falls back by name:
    // 0.2 for "marine" and "rmarine", 0.5 for "comando" and "rcomando", else 0 (the animation's
    // own length).
    float getAnimationAttackSpeed() const;
    // The projectile of artillery units; null for the others. Not retained for the caller.
    engine::Dictionary* getBulletDict() const { return dictionaryValue("bullet"); }

    // The facing kept with the record (LEFT until set).
    void serDirect(UNIT_DIRECT direct) { direct_ = direct; }
    UNIT_DIRECT getDirect() const { return direct_; }

    // True when there is no dictionary or it has no keys.
    bool isEmpty() const;

private:
    UNIT_DIRECT direct_ = LEFT;
};
