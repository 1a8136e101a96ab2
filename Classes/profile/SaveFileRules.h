// The rules a save file's values keep: one table serving both readers of a save file.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"

// The ids the game's data knows, against which a save file's ids are checked.
struct KnownIds {
    std::map<int, std::string> unitNames;         // unit kind -> its name
    std::map<int, std::set<int>> buildingLevels;  // MapBuildConfig::BUILD_TYPE -> level ids
    std::map<int, int> powerTypes;                // power id -> Power::PowerType
    std::set<int> improvedPowers;                 // the laboratory's powers (not in the shop)
    std::set<int> stages;                         // stage ids
    std::set<int> stageGroups;                    // stage groups a player can have opened
    int tutorials = 0;                            // tutorials are numbered 1 to this
    int highestLevel = 1;                         // the highest player level reachable
    int gridSide = 1;                             // rally grid cells run from 0 to this - 1
};

// The save file's layout is a table of rules in SaveFileRules.cpp, one row per value: its
// section ("user", or a list such as "trainings"), its key, what it must be, whether a file may
// lack it, and what the start-up loader does with a value that breaks the rule. Two readers walk
// the same table:
// - the import (--import-save) refuses a file at the first value that breaks a rule, naming the
//   key, the value and the reason ("user.coins: -500 is out of range (0 to 2147483647)");
// - the start-up loader keeps the player playing: a value that breaks its rule (or a required
//   one that is missing) is capped to its bounds or left out (a user value then reads as if
//   absent, a list's entry is left out whole), a section of the wrong type is left out, each
//   with a log line.
// Neither lets a wrong type, a negative balance or a level outside the catalogue through. Keys
// the table does not name are kept as they are (the loader ignores them).
namespace SaveFileRules {

// The most entries one section may hold.
inline constexpr std::size_t kMaxEntries = 4096;
// The last wall-clock second a save file may hold: the end of the year 9999.
inline constexpr long long kLastSecond = 253402300799;

// The first value of the file that breaks a rule, as "key: reason"; empty when none does.
std::string firstProblem(const engine::Dictionary& root, const KnownIds& known);

// The file as the loader takes it: every value that breaks a rule capped or left out, one line
// in `mends` for each. Without the game's ids (null `known`) the rules that need them are not
// applied.
engine::RefPtr<engine::Dictionary> mended(const engine::Dictionary& root, const KnownIds* known,
                                          std::vector<std::string>& mends);

// Where the loader gets the game's ids: the game sets it at launch. The ids are asked for once,
// at the first load after it is set. Without a source the loader applies the rules that need no
// ids.
void setKnownIdsSource(std::function<KnownIds()> source);
// The ids of the source, or null without one.
const KnownIds* knownIds();

}  // namespace SaveFileRules
