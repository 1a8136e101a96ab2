// The bullet of a unit kind that shoots.
#pragma once

#include <string>

#include "engine/core/Value.h"

class BulletConfig;

// Damage and blast radius of a projectile, its launch angle and the name of its pictures.
class BulletInfo {
public:
    BulletInfo() = default;
    // Takes the values of a bullet dictionary.
    explicit BulletInfo(const BulletConfig& config);

    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }
    // Blast radius, map pixels.
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    // Launch angle, degrees.
    float getAngle() const { return angle_; }
    void setAngle(float angle) { angle_ = angle; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // A new bullet dictionary ("angle", "damage", "range", "name"), autoreleased.
    engine::Dictionary* createBullet() const;

private:
    float damage_ = 0.0f;
    float range_ = 0.0f;
    float angle_ = 0.0f;
    std::string name_;
};
