// The player's progress at one moment, read from a save file's dictionary: what the robots
// compare from one action to the next.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "profile/Training.h"

struct ProfileSnapshot {
    struct Soldier {
        int kind = 0;
        int postId = 0;
    };
    struct Cell {
        int kind = 0;
        int postId = 0;
        int x = 0;
        int y = 0;
    };
    struct Power {
        int id = 0;
        int type = 0;
        int count = 0;
    };

    // The save file's dictionary as the game writes it; null when there is none.
    engine::RefPtr<engine::Dictionary> root;

    long long coins = 0;
    long long diamonds = 0;
    long long exp = 0;
    int level = 1;
    int64_t mineStart = 0;
    // MapBuildConfig::BUILD_TYPE -> level id.
    std::map<int, int> buildIds;
    std::vector<Soldier> soldiers;
    // Each of the two lists in its saved order.
    std::vector<Training> unitJobs;
    std::vector<Training> buildJobs;
    std::vector<Cell> grid;
    std::vector<Power> powers;
    // Stage id -> best stars.
    std::map<int, int> stagesWon;
    std::vector<int> tutorials;
    std::vector<int> buyableKinds;

    // The profile the game holds in memory now, or, between screens (when no screen holds
    // one), the save file on disk.
    static ProfileSnapshot current();
    // The save file on disk (empty when there is none or it cannot be read).
    static ProfileSnapshot onDisk();
    static ProfileSnapshot from(engine::RefPtr<engine::Dictionary> root);

    bool empty() const { return root == nullptr; }
    int soldiersOfKind(int kind) const;
    int powerCount(int type) const;
    bool hasTutorial(int tutorial) const;
    // The save file's text (every value as text) as the loader reads the profile back: each
    // kind's soldiers numbered 0, 1, 2... in their order, the grid's entries following the
    // soldiers they name (an entry that names no soldier dropped). A profile held in memory and
    // the one read back from its save give the same text.
    std::string asLoadedText() const;
};
