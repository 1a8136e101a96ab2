// What a unit's model needs from whatever shows it: a sprite in the game, nothing headless.
#pragma once

#include "battle/UnitModel.h"
#include "engine/core/Geometry.h"

class IUnitView {
public:
    virtual ~IUnitView() = default;

    // Shows the state's animation and the facing.
    virtual void update(float dt, UnitModel::STATE state, UnitConfig::UNIT_DIRECT direct) = 0;
    // Plays the attack animation once (artillery firing).
    virtual void attack() = 0;
    virtual void setPosition(engine::Vec2 position) = 0;
    virtual engine::Vec2 getPosition() const = 0;
    virtual void drawHealth(float health, float maxHealth) = 0;
    virtual void setVisability(bool visible) = 0;
    virtual void stopAnimation() = 0;
    // The unit's size in points; the model's box and the formation use it.
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    // Artillery mode: the attack animation plays once per shot instead of looping.
    virtual void setAttackOneTime(bool once) = 0;
    // Seconds of one attack cycle; 0 keeps the animation's own length.
    virtual void setAnimationAttackSpeed(float seconds) = 0;
};
