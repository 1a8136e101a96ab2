// One arrangement of a battle, copied into plain data so that its fights can run on any thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

class LevelModel;

// What the deployment window's start button would fight: the stage, the enemy army, the
// player's units and every unit's grid cell, with the sizes the battle screen gives the units'
// and projectiles' sprites. Made on the game thread; after that it shares nothing with the game
// and fight() may run on any thread (several at once, each with its own copy or a const one).
class BattleForecastSetup {
public:
    // How one fight ended.
    struct Outcome {
        bool won = false;
        int stars = 0;
        // The player's soldiers that died.
        int lost = 0;
    };

    static constexpr float kFrameTime = 1.0f / 60.0f;

    // Game thread only: the model's stage, armies, cells and sprite sizes as they are now.
    static BattleForecastSetup capture(const LevelModel& model);

    // Fights the arrangement once with the battle's own code and end rules (so within the
    // battle's time limit), its random draws seeded by `seed`, one fixed frame time a frame, no
    // powers. Empty when `cancelled` (asked every frame) says stop, or when the copied stage or
    // armies cannot be read back.
    std::optional<Outcome> fight(long seed, const std::function<bool()>& cancelled) const;

    bool operator==(const BattleForecastSetup& other) const = default;

private:
    using Cells = std::vector<std::pair<int, int>>;

    std::string stage_;
    std::string enemyArmy_;
    std::string playerArmy_;
    engine::Size field_;
    Cells userCells_;
    Cells enemyCells_;
    std::map<std::string, std::pair<int, int>> unitSizes_;
    std::map<std::string, std::pair<float, float>> bulletSizes_;
};
