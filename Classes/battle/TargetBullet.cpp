/*
 * Launches a bomb at its aim point and decides when it lands. initBody() sets the velocity once
 * and the world step does the moving, so update() only tests for arrival. Arrival turns FLYING
 * into HIT, and the next update calls attackAllInRange() and goes IDLE, so the attack happens
 * once.
 */
#include "battle/TargetBullet.h"

#include <cstdlib>

#include "battle/PhysicsScale.h"

void TargetBullet::initBody(b2World* world, uint16_t, uint16_t mask, float width, float height) {
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    createBody(world, mask, PhysicsScale::toMetres(static_cast<float>(width_) / 2));
    b2Vec2 direction = PhysicsScale::toMetres(target_ - start_);
    if (direction.Length() >= b2_epsilon) {
        direction.Normalize();
    }
    body_->SetLinearVelocity(kSpeed * direction);
    state_ = BulletConfig::BULLET_STATE::FLYING;
}

void TargetBullet::update(float) {
    if (state_ == BulletConfig::BULLET_STATE::FLYING) {
        const engine::Vec2 at = getPosition();
        const bool within = std::abs(static_cast<int>(at.x - target_.x)) < width_ &&
                            std::abs(static_cast<int>(at.y - target_.y)) < height_ / 2;
        // A hit box too small for the step (a sprite of one point) still stops at the aim point.
        const engine::Vec2 ahead = target_ - at;
        const engine::Vec2 course = target_ - start_;
        // A dot product of zero or less: flying from x 0 to 100, at 103 it is -3 * 100, so passed.
        const bool passed = ahead.x * course.x + ahead.y * course.y <= 0;
        if (within || passed) {
            state_ = BulletConfig::BULLET_STATE::HIT;
        }
    } else if (state_ == BulletConfig::BULLET_STATE::HIT) {
        attackAllInRange();
        state_ = BulletConfig::BULLET_STATE::IDLE;
    }
}
