// One thing the campaign playthrough's model player did, and the profile right after it: what a
// trace prints, and what a test does again on the game's screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/Profile.h"

struct CampaignAction {
    enum Kind {
        // The mine's gold collected (`amount`).
        COLLECT,
        // A soldier of unit kind `id` ordered in the barracks.
        TRAIN,
        // One of power `id` bought in the shop.
        BUY_POWER,
        // The laboratory's improvement of unit kind or power `id` into `to` bought.
        IMPROVE,
        // The timed upgrade of building kind `id` to level `to` started.
        UPGRADE,
        // The rally grid set to `grid`.
        ARRANGE,
        // The battle of `stage` (forecast `forecast`) fought with `seed`, the powers played or
        // not; `won` with `stars` or lost after `amount` battle seconds.
        FIGHT,
        // Nothing to do for `amount` seconds, `forSoldiers` on their way or not.
        WAIT,
    };

    Kind kind = WAIT;
    // The wall clock when it was done, seconds since the epoch.
    int64_t wallSeconds = 0;
    int id = 0;
    int to = 0;
    int amount = 0;
    std::vector<Profile::ProfileUnitGrid> grid;
    std::string stage;
    long seed = 0;
    double forecast = 0;
    bool withPowers = false;
    bool forSoldiers = false;
    bool won = false;
    int stars = 0;

    // The profile right after it, at this wall-clock second (a battle's end, the result seen
    // and the way back to the base behind it).
    int64_t notedAt = 0;
    int coins = 0;
    int exp = 0;
    int level = 0;
    int diamonds = 0;
    // Soldiers owned, and trainings queued.
    int soldiers = 0;
    int trainings = 0;
};
