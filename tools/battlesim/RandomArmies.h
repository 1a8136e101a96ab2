// Battles of random armies over the campaign's stages: the check that every fight ends, and in
// how many battle seconds.
#pragma once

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

// The stage of a seed: the campaign map's stages taken in turn.
std::string stageOfSeed(long seed, const std::vector<std::string>& stages);

// Unit dictionaries by their behaviour ("melee", "range", "bullet", "medic").
using SoldierKinds = std::map<std::string, std::vector<engine::RefPtr<engine::Dictionary>>>;

// The soldiers a random army draws from: every kind of the unit catalogue, as the rally grid
// sends them to battle, and every distinct soldier of the stages' enemy armies.
SoldierKinds soldierKinds(const std::vector<std::string>& stages);

// The army of a seed, on a grid of 1 x 1 to 8 x 6 cells with 1 soldier to a full grid, each in a
// cell of its own. Every behaviour is as likely as any other (so one soldier in four heals), then
// every kind of that behaviour. The grid and the number of soldiers are written to `battle`.
engine::RefPtr<engine::Dictionary> randomArmy(long seed, const SoldierKinds& kinds,
                                              RandomArmyBattle& battle);

// Fights seeds options.seed to options.seed + runs - 1. Needs the catalogue and the campaign.
std::vector<RandomArmyBattle> fightRandomArmies(const RandomArmyOptions& options);

void printRandomArmiesText(std::ostream& out, const std::vector<RandomArmyBattle>& battles);
void printRandomArmiesJson(std::ostream& out, const std::vector<RandomArmyBattle>& battles);
