// Prints the simulator's runs and their summary, as text for people or JSON for tools.
#pragma once

#include <ostream>
#include <vector>

#include "battle/BattleSimulator.h"

struct SimulationRun {
    long seed = 0;
    BattleSimulator::Result result;
};

void printText(std::ostream& out, const std::vector<SimulationRun>& runs);
void printJson(std::ostream& out, const std::vector<SimulationRun>& runs);
