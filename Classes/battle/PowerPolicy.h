// How the battle simulator plays the powers, so that the designers can see what each one is
// worth: a fixed, simple player.
#pragma once

#include "engine/core/Geometry.h"

class IBattleHost;
class LevelController;

// Once a battle second from the start of the fight it uses, through the power bar's two taps,
// every power held that the energy allows, in this order:
// 1. the air strike, once the enemies stand and fight (one of them is attacking), on their
//    densest group: the living enemy with the most living enemies within a bomb's blast of him
//    (the first of equals);
// 2. reinforcements at the player's front soldier (the living one furthest right), or on the
//    army's starting line when nobody is left;
// 3. the flag on the centre of the player's living soldiers, while none of them is fighting:
//    the army closes its ranks before it meets the enemy (soldiers on the march do not fight,
//    so a flag among the enemy would lead them to their deaths).
class PowerPolicy {
public:
    // Battle seconds between two looks at the battle.
    static constexpr float kInterval = 1.0f;

    // Looks at the battle when the time has come; the number of powers it used.
    int update(LevelController& battle, const IBattleHost& host);

private:
    float next_ = 0;
};
