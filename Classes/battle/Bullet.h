// A projectile of the battle world: a body that flies to its aim point, meeting nothing on the
// way, and blasts every enemy of its firer within its range.
#pragma once

#include <memory>

#include <box2d/box2d.h>

#include "battle/IBattleModel.h"
#include "catalogue/BulletConfig.h"
#include "engine/core/Geometry.h"

class BulletConfig;
class BulletInfo;

class Bullet : public IBattleModel {
public:
    // From and to are in points; the values are copied from the config.
    Bullet(const BulletConfig& config, engine::Vec2 from, engine::Vec2 to);
    ~Bullet() override;
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;

    int getType() const override { return BULLET; }
    // Creates the body with the firer's collision filter and launches it. Sizes in points.
    virtual void initBody(b2World* world, uint16_t category, uint16_t mask, float width,
                          float height);
    virtual void update(float dt);

    BulletConfig::BULLET_STATE getState() const { return state_; }
    float getAngle() const;
    // In points; (0, 0) without a body.
    engine::Vec2 getPosition() const;
    b2Body* getBody() const { return body_; }
    // The size of the projectile's body in metres (it has no shape): what the physics overlay
    // draws.
    float getRadius() const { return radius_; }
    // The firer's collision mask; 0 before the launch.
    uint16_t getMask() const { return mask_; }
    // Hits every enemy of the firer within the blast range, once each.
    void attackAllInRange();

protected:
    // The body at the start point, with the firer's mask and a radius in metres.
    void createBody(b2World* world, uint16_t mask, float radius);

    b2Body* body_ = nullptr;
    std::unique_ptr<BulletInfo> info_;
    int width_ = 0;
    int height_ = 0;
    engine::Vec2 start_;
    engine::Vec2 target_;
    BulletConfig::BULLET_STATE state_ = BulletConfig::BULLET_STATE::IDLE;
    float velocityX_ = 0;
    float velocityY_ = 0;
    float gravity_ = 9.8f;
    float radius_ = 0;
    uint16_t mask_ = 0;
};
