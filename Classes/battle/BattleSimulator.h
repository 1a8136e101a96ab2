// Fights one battle without a window, as fast as the machine allows, for balancing and tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleForecastSetup.h"
#include "battle/IBattleHost.h"
#include "battle/LevelController.h"
#include "engine/core/Value.h"

class BattleSimulator {
public:
    struct Options {
        // Seeds the battle's random draws; the same seed and frame time replay the same battle.
        long seed = 0;
        // Battle seconds per frame.
        float frameTime = 1.0f / 60.0f;
        // A battle still undecided after this many battle seconds is called off.
        float timeLimit = 600.0f;
        // The player's deployment grid (the rally point's); the game's own fallback is 3 x 3.
        int rallyColumns = 3;
        int rallyRows = 3;
        // The powers the player holds, used as PowerPolicy plays them; none by default. A
        // battle fought for a host (fight) takes the host's powers instead.
        std::vector<IBattleHost::HeldPower> powers;
        // Whether the player plays the powers held as PowerPolicy does, or leaves them unused.
        bool usePowers = true;
        // Fights on to the result, 1 s after the end, when the dead leave the host's army (as
        // the game does before the player leaves the battle); otherwise stops at the end.
        bool toResult = false;
    };

    enum class Winner { USER, ENEMY, NONE };

    struct Survivor {
        std::string name;
        int health = 0;
        int maxHealth = 0;
    };

    struct Result {
        Winner winner = Winner::NONE;
        int stars = 0;
        // Battle seconds until the fight was decided (or called off; with toResult, until the
        // result).
        float battleTime = 0;
        // The battle's rule that ended the fight; NOT_ENDED when it was called off.
        LevelController::ENDING ending = LevelController::ENDING::NOT_ENDED;
        int frames = 0;
        std::vector<Survivor> userSurvivors;
        std::vector<Survivor> enemySurvivors;
        // What the battle would have done to the player's gold and experience.
        int coins = 0;
        int exp = 0;
        // How many powers the player used.
        int powersUsed = 0;
        // The stage or enemy army file that could not be read; the battle was then not fought.
        std::string unreadableFile;
    };

    // Called after every frame, with the controller.
    using FrameObserver = std::function<void(const LevelController&)>;

    // Fights the stage against the player's army dictionary as the battle screen would: units of
    // the sizes of their sprites, on a field the size of the stage's background picture, both
    // armies laid out through the deployment grids, the result taken when the fight is settled.
    // The profile is not touched.
    static Result run(const std::string& levelPath, engine::Dictionary* playerArmy,
                      const Options& options, const FrameObserver& observer = {});
    // What the deployment window's forecast fights: the stage and the army laid out as run()
    // lays them out; none when the stage or its enemy army cannot be read.
    static std::optional<BattleForecastSetup> setupOf(const std::string& levelPath,
                                                      engine::Dictionary* playerArmy,
                                                      const Options& options);
    // The same battle for a host: its army and powers, and the host gets the settlement and
    // the dead as the game's battle gives them. The result's coins and exp are not filled in.
    static Result fight(const std::string& levelPath, IBattleHost& host, const Options& options,
                        const FrameObserver& observer = {});
};
