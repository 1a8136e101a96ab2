#include "battle/AngularBullet.h"

#include <cmath>
#include <cstdlib>

#include "battle/PhysicsScale.h"
#include "engine/core/Numbers.h"

namespace {
constexpr double kPi = 3.14159265;
// How far above or below the aim point a shell may be and still count as arrived.
constexpr int kHeightTolerance = 51;
}  // namespace

void AngularBullet::initBody(b2World* world, uint16_t, uint16_t mask, float, float) {
    width_ = 1;
    height_ = 1;
    createBody(world, mask, 0);

    const double e = std::hypot(static_cast<double>(target_.x - start_.x),
                                static_cast<double>(target_.y - start_.y));
    const double f = static_cast<double>(start_.y) - static_cast<double>(target_.y);
    const double theta = static_cast<double>(getAngle()) * kPi / 180.0;
    const double tangent = std::tan(theta);
    const double lift = e * tangent + f;
    state_ = BulletConfig::BULLET_STATE::FLYING;
    if (lift <= 0) {
        // The aim point is too high (or too near) for this angle: the shell lands on it at once.
        body_->SetTransform(PhysicsScale::toMetres(target_), 0);
        state_ = BulletConfig::BULLET_STATE::HIT;
        return;
    }
    const double g = gravity_;
    const double speed = std::sqrt(g * e * e * (1 + tangent * tangent) / (2 * lift));
    velocityX_ = static_cast<float>(speed * std::cos(theta));
    velocityY_ = static_cast<float>(speed * std::sin(theta));
    if ((start_.x >= target_.x && velocityX_ > 0) || (start_.x < target_.x && velocityX_ < 0)) {
        velocityX_ = -velocityX_;
    }
}

void AngularBullet::update(float) {
    if (state_ == BulletConfig::BULLET_STATE::HIT) {
        attackAllInRange();
        state_ = BulletConfig::BULLET_STATE::IDLE;
        return;
    }
    if (state_ != BulletConfig::BULLET_STATE::FLYING || !body_) {
        return;
    }
    const engine::Vec2 at = getPosition();
    velocityY_ -= gravity_ * kStep;
    const float x = at.x + velocityX_ * kStep;
    const float y =
        static_cast<float>(static_cast<double>(at.y) + velocityY_ * kStep + 0.5 * gravity_ * 0.01);
    body_->SetTransform(PhysicsScale::toMetres(engine::Vec2{x, y}), 0);
    if (hasArrived(getPosition())) {
        state_ = BulletConfig::BULLET_STATE::HIT;
    }
}

bool AngularBullet::hasArrived(engine::Vec2 at) const {
    if (std::abs(engine::truncatedInt(at.x - target_.x)) <= 1 &&
        std::abs(engine::truncatedInt(at.y - target_.y)) <= kHeightTolerance) {
        return true;
    }
    // A step longer than the arrival window would carry the shell past its aim point: it lands
    // where it crosses the target's column, or where it falls below the target.
    const bool pastColumn = start_.x < target_.x ? at.x >= target_.x : at.x <= target_.x;
    const bool fellPast = velocityY_ < 0 && at.y < target_.y - kHeightTolerance;
    return pastColumn || fellPast;
}
