/*
 * Moves battle values between unit dictionaries and records: the constructor copies them out of a
 * UnitConfig, and createUnitDict writes them under the keys that UnitConfig reads.
 */
#include "catalogue/UnitInfo.h"

#include "catalogue/UnitConfig.h"
#include "engine/core/Numbers.h"

// The health read also becomes the maximum, and the minimal range loses its fraction, so 120.7 is
// kept as 120.
UnitInfo::UnitInfo(const UnitConfig* config)
    : id_(config->getId()),
      postId_(config->getPostId()),
      health_(config->getUnitHealth()),
      maxHealth_(config->getUnitHealth()),
      damage_(config->getUnitDamage()),
      ability_(config->getUnitAbility()),
      defence_(config->getUnitProtect()),
      range_(config->getUnitRange()),
      minimalRange_(static_cast<float>(engine::truncatedInt(config->getMinimalRange()))),
      animationAttackSpeed_(config->getAnimationAttackSpeed()),
      speedX_(config->getSpeedX()),
      speedY_(config->getSpeedY()),
      name_(config->getUnitName()),
      type_(config->getUnitType()) {}

engine::Dictionary* UnitInfo::createUnitDict() const {
    engine::Dictionary* unit = engine::Dictionary::create();
    unit->set("type", type_);
    unit->set("name", name_);
    // The current health is written, not the maximum: a record at 40 of 100 reads back with 40 for
    // both.
    unit->set("health", health_);
    unit->set("id", id_);
    unit->set("postId", postId_);
    unit->set("range", range_);
    unit->set("damage", damage_);
    unit->set("ability", ability_);
    unit->set("speed_x", speedX_);
    unit->set("speed_y", speedY_);
    unit->set("minimal_range", getMinimalRange());
    unit->set("anim_attack_speed", animationAttackSpeed_);
    if (bullet_)
        unit->set("bullet", bullet_->createBullet());
    return unit;
}
