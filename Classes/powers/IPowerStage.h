// The battle as the powers act on it: the field, the pictures of the effects, the bombs and the
// player's army. The battle answers and outlives every effect under way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <box2d/box2d.h>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "powers/IPowerBomb.h"
#include "powers/IPowerSprite.h"

class IPowerStage {
public:
    virtual ~IPowerStage() = default;

    // The battle view's size, points.
    virtual engine::Size getFieldSize() const = 0;
    // The picture of a power's effect: the frames of `name` playing its `animation` ("_run",
    // "_stay") over and over. `sound` (a sound key, may be empty) plays when it is shown, over
    // and over while it is shown when `loop` is set.
    virtual std::unique_ptr<IPowerSprite> createPowerSprite(const std::string& name,
                                                            const std::string& animation,
                                                            const std::string& sound,
                                                            bool loop) = 0;
    // The player's side's collision category and mask, and the battle's physics world.
    virtual uint16_t getUserCategory() const = 0;
    virtual uint16_t getUserMask() const = 0;
    virtual b2World* getWorld() const = 0;
    // A bomb described by `bomb` falling from `from` on `target`, field points, with a body in
    // `world` of that collision category and mask.
    virtual std::unique_ptr<IPowerBomb> dropBomb(engine::Dictionary* bomb, engine::Vec2 from,
                                                 engine::Vec2 target, uint16_t category,
                                                 uint16_t mask, b2World* world) = 0;
    // Sends every living soldier of the player to the point, once.
    virtual void sendUserArmyTo(engine::Vec2 point) = 0;
    // A new soldier of the player's army from an army entry (as an army's "units" hold it) at
    // the point: the army's bar gains `health` to its maximum and counts the soldier's health.
    virtual void addUserUnit(engine::Dictionary* entry, int health, engine::Vec2 point) = 0;
};
