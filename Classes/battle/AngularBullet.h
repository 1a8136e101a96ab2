// A ballistic shell: launched at its angle with the speed that lands it on the aim point,
// moved by hand one fixed step a frame.
#pragma once

#include "battle/Bullet.h"

class AngularBullet : public Bullet {
public:
    using Bullet::Bullet;

    void initBody(b2World* world, uint16_t category, uint16_t mask, float width,
                  float height) override;
    // One flight step of 0.1 whatever the frame time; a blast the frame after arrival.
    void update(float dt) override;

    float getVelocityX() const { return velocityX_; }
    float getVelocityY() const { return velocityY_; }

    static constexpr float kStep = 0.1f;

private:
    // True once the shell reached its aim point or went past it.
    bool hasArrived(engine::Vec2 at) const;
};
