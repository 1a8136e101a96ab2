/*
 * Copies a projectile's values out of a bullet dictionary and writes them into a new one under the
 * same four keys, independent of the dictionary first read.
 */
#include "catalogue/BulletInfo.h"

#include "catalogue/BulletConfig.h"

BulletInfo::BulletInfo(const BulletConfig& config)
    : damage_(config.getDamage()),
      range_(config.getRange()),
      angle_(config.getAngle()),
      name_(config.getName()) {}

engine::Dictionary* BulletInfo::createBullet() const {
    engine::Dictionary* bullet = engine::Dictionary::create();
    bullet->set("angle", angle_);
    bullet->set("damage", damage_);
    bullet->set("range", range_);
    bullet->set("name", name_);
    return bullet;
}
