// The designers' balance report: every stage of the campaign fought by the army a player can
// plausibly have when reaching it.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/BattleSimulator.h"
#include "engine/core/Value.h"

// What the model player has when a stage comes up.
struct PlayerModel {
    int level = 1;
    int gold = 0;
    int rally = 1;
    int barracks = 1;
    int lab = 1;
    int mine = 1;
    int shop = 1;
    int columns = 2;
    int rows = 2;
    // The soldiers on the rally grid, by catalogue id, in the order of the grid's cells.
    std::vector<int> units;
    // The laboratory improvements bought, by the improved kind's id.
    std::vector<int> improvements;
};

struct StageBalance {
    std::string path;
    PlayerModel player;
    double winRate = 0;
    double meanStars = 0;
    // Player's soldiers lost per battle.
    double meanLosses = 0;
};

struct BalanceOptions {
    int runs = 100;
    long seed = 1;
    float frameTime = 1.0f / 60.0f;
    float timeLimit = 600;
    // The powers the model player takes to every battle (--powers).
    std::vector<IBattleHost::HeldPower> powers;
    // When set, called with each stage's path before its first run; the observer it gives
    // watches that run's frames (--trace).
    std::function<BattleSimulator::FrameObserver(const std::string& stage)> firstRunObserver;
};

// The stages of the campaign map, group after group, in order.
std::vector<std::string> campaignStages();
// The first file of the campaign that is missing or does not read: the map, a stage it names, or
// a stage's enemy army; empty when every one reads.
std::string unreadableCampaignFile();
// Walks the campaign map's stages in order. Before each stage the model player has won every
// stage before it once and spent the gold as the README's balance section says. Needs the
// catalogue and a scratch writable folder (the model's profile is saved there).
std::vector<StageBalance> balanceCampaign(const BalanceOptions& options);
// The army dictionary the model player takes to battle, as the profile would build it.
engine::RefPtr<engine::Dictionary> modelArmy(const PlayerModel& player);

void printBalanceText(std::ostream& out, const std::vector<StageBalance>& stages);
void printBalanceJson(std::ostream& out, const std::vector<StageBalance>& stages);
