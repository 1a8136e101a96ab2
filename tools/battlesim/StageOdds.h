// The odds of an army against a stage: the deployment window's forecast, as the model player
// reads it before it fights, and the report's measure of a stage when it opens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleForecast.h"
#include "battle/IBattleHost.h"
#include "engine/core/Value.h"

// How a number of seeded fights of one arrangement went.
struct Odds {
    int runs = 0;
    // Shares of the runs, 0 to 1.
    double winRate = 0;
    // The share of the wins that earned 3 stars (0 without wins).
    double threeStarRate = 0;
    double meanStars = 0;
    // The player's soldiers lost per fight.
    double meanLosses = 0;
};

// Game thread only. The army is a rally grid's army dictionary (ProfileManager::getArmyConfig)
// on a grid of columns x rows.
class StageOdds {
public:
    // The forecast fights `forecastRuns` runs on `threads` worker threads, as the game's does.
    StageOdds(int forecastRuns, int threads);

    // The game's forecast of the arrangement: the chance of victory, the stars and the losses
    // to expect (its three-star share is not counted). The same arrangement of the same kinds
    // against the same stage is forecast once and remembered.
    Odds forecast(const std::string& stage, engine::Dictionary& army, int columns, int rows);
    // Fights seeded 1 to `runs` without powers, on the worker threads.
    Odds measure(const std::string& stage, engine::Dictionary& army, int columns, int rows,
                 int runs) const;
    // Fights seeded 1 to `runs` with the powers, used as PowerPolicy plays them (one thread).
    Odds measureWithPowers(const std::string& stage, engine::Dictionary& army, int columns,
                           int rows, int runs,
                           const std::vector<IBattleHost::HeldPower>& powers) const;

private:
    int threads_;
    BattleForecast forecast_;
    std::map<std::string, Odds> known_;
};
