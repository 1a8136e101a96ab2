// A bomb that flies straight to its aim point at a constant speed, moved by the world step.
#pragma once

#include "battle/Bullet.h"

class TargetBullet : public Bullet {
public:
    using Bullet::Bullet;

    void initBody(b2World* world, uint16_t category, uint16_t mask, float width,
                  float height) override;
    void update(float dt) override;

    // Metres per second.
    static constexpr float kSpeed = 8.0f;
};
