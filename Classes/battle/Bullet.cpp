/*
 * Holds what the projectile kinds share: a Box2D body, its release and the blast. The base
 * initBody and update do nothing, so a derived class must call createBody before the position or
 * the blast has any effect.
 */
#include "battle/Bullet.h"

#include "battle/PhysicsScale.h"
#include "battle/SoldierIndex.h"
#include "battle/UnitModel.h"
#include "catalogue/BulletConfig.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Numbers.h"

Bullet::Bullet(const BulletConfig& config, engine::Vec2 from, engine::Vec2 to)
    : info_(std::make_unique<BulletInfo>(config)), start_(from), target_(to) {}

Bullet::~Bullet() {
    // The world is reached through the body, so it must still exist when the projectile is
    // destroyed.
    if (body_) {
        body_->GetWorld()->DestroyBody(body_);
    }
}

void Bullet::initBody(b2World*, uint16_t, uint16_t, float, float) {}

void Bullet::update(float) {}

float Bullet::getAngle() const {
    return info_->getAngle();
}

engine::Vec2 Bullet::getPosition() const {
    return body_ ? PhysicsScale::toPoints(body_->GetPosition()) : engine::Vec2{};
}

void Bullet::createBody(b2World* world, uint16_t mask, float radius) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = PhysicsScale::toMetres(start_);
    body_ = world->CreateBody(&def);

    radius_ = radius;
    mask_ = mask;
    attach(body_, this);
}

void Bullet::attackAllInRange() {
    // The index is looked up by world; without a body or an index nobody is hit.
    SoldierIndex* index = body_ ? SoldierIndex::find(body_->GetWorld()) : nullptr;
    if (!index) {
        return;
    }
    // One whole-number damage is worked out for all, whatever their distance.
    const int damage = engine::truncatedInt(info_->getDamage());
    index->forEachWithin(getPosition(), info_->getRange(), SoldierIndex::Side::ENEMIES, mask_,
                         [damage](UnitModel& unit) { unit.bit(damage); });
}
