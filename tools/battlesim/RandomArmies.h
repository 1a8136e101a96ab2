// Battles of random armies over the campaign's stages: the check that every fight ends, and in
// how many battle seconds.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "battle/BattleSimulator.h"

struct RandomArmyOptions {
    int runs = 1000;
    long seed = 1;
    float frameTime = 1.0f / 60.0f;
    float timeLimit = 600;
    // When set, called with each battle's stage before it is fought; the observer it gives
    // watches that battle's frames (--trace).
    std::function<BattleSimulator::FrameObserver(const std::string& stage)> observer;
};

// One battle: its seed names the stage, the army and the battle's own random draws, so the
// battle of a seed is always the same one.
struct RandomArmyBattle {
    long seed = 0;
    std::string stage;
    int columns = 0;
    int rows = 0;
    int soldiers = 0;
    BattleSimulator::Result result;
};

// Fights seeds options.seed to options.seed + runs - 1. Needs the catalogue and the campaign.
std::vector<RandomArmyBattle> fightRandomArmies(const RandomArmyOptions& options);

void printRandomArmiesText(std::ostream& out, const std::vector<RandomArmyBattle>& battles);
void printRandomArmiesJson(std::ostream& out, const std::vector<RandomArmyBattle>& battles);
