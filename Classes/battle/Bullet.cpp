/*
 * Gives projectiles their body, position and blast, and leaves the flight to subclasses, since
 * initBody and update are empty here. createBody puts a sensor circle at the start point, and
 * attackAllInRange later reads the collision mask back from it to tell friend from enemy.
 */
#include "battle/Bullet.h"

#include "battle/BulletConfig.h"
#include "battle/PhysicsScale.h"
#include "battle/UnitModel.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Numbers.h"

Bullet::Bullet(const BulletConfig& config, engine::Vec2 from, engine::Vec2 to)
    : info_(std::make_unique<BulletInfo>(config)), start_(from), target_(to) {}

Bullet::~Bullet() {
    if (body_) {
        // The world owns the body, so it must still exist when the projectile is destroyed.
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

void Bullet::createBody(b2World* world, uint16_t category, uint16_t mask, float radius) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = PhysicsScale::toMetres(start_);
    body_ = world->CreateBody(&def);

    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 0.2f;
    fixture.restitution = 0;
    fixture.density = 0;
    // A sensor detects contacts without pushing, so the projectile does not shove the units it
    // meets.
    fixture.isSensor = true;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    fixture.filter.groupIndex = 0;
    body_->CreateFixture(&fixture);
    attach(body_, this);
}

void Bullet::attackAllInRange() {
    if (!body_) {
        return;
    }
    // The body carries its firer's filter, so a unit with the same mask is on the firer's side and
    // is skipped below.
    const uint16_t friendMask = body_->GetFixtureList()->GetFilterData().maskBits;
    const engine::Vec2 at = getPosition();
    const int damage = engine::truncatedInt(info_->getDamage());
    // Walks the world's bodies instead of the contacts, so units the projectile never touched are
    // hit as well.
    for (b2Body* b = body_->GetWorld()->GetBodyList(); b; b = b->GetNext()) {
        IBattleModel* model = fromBody(b);
        if (!model || !isUnitType(model->getType())) {
            continue;
        }
        const b2Fixture* fixture = b->GetFixtureList();
        if (fixture && fixture->GetFilterData().maskBits == friendMask) {
            continue;
        }
        auto* unit = static_cast<UnitModel*>(model);
        // Measured to the unit's position, not its edge: with a range of 50, a unit at 50 is hit
        // and one at 51 is spared, however wide it is.
        if (at.distance(unit->getPosition()) <= info_->getRange()) {
            unit->bit(damage);
        }
    }
}
