// What a projectile needs from whatever shows it.
#pragma once

#include <box2d/box2d.h>

#include "catalogue/BulletConfig.h"

class IBulletView {
public:
    virtual ~IBulletView() = default;

    // Follows the projectile (position in points); on HIT it shows the blast and ends.
    virtual void update(float dt, BulletConfig::BULLET_STATE state, b2Vec2 position) = 0;
    virtual bool isEnd() const = 0;
    virtual float getSpriteWidth() const = 0;
    virtual float getSpriteHeight() const = 0;
};
