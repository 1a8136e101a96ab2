// What every object of the battle world is: the user data of every physics body.
#pragma once

#include <cstdint>

#include <box2d/box2d.h>

class IBattleModel {
public:
    // The kind codes returned by getType().
    enum TYPE { MELEE = 0, RANGE = 1, RANGE_BULLET = 2, BULLET = 3, MEDIC = 5, WALL = 6 };

    virtual ~IBattleModel() = default;
    virtual int getType() const = 0;

    // The battle object a body carries, or null for a body without one.
    static IBattleModel* fromBody(b2Body* body) {
        return reinterpret_cast<IBattleModel*>(body->GetUserData().pointer);
    }
    // Makes the body carry the object.
    static void attach(b2Body* body, IBattleModel* model) {
        body->GetUserData().pointer = reinterpret_cast<uintptr_t>(model);
    }
    // True for the soldiers' kinds (not projectiles, not walls).
    static bool isUnitType(int type) {
        return type == MELEE || type == RANGE || type == RANGE_BULLET || type == MEDIC;
    }
};
