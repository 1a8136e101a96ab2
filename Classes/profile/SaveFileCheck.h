// Whether a file is a save file this game can read, before it may replace the player's progress.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Value.h"

// The ids the game's data knows, against which a save file's ids are checked.
struct KnownIds {
    std::map<int, std::string> unitNames;         // unit kind -> its name
    std::map<int, std::set<int>> buildingLevels;  // MapBuildConfig::BUILD_TYPE -> level ids
    std::map<int, int> powerTypes;                // power id -> Power::PowerType
    std::set<int> stages;                         // stage ids
    std::set<int> stageGroups;                    // stage groups a player can have opened
    int tutorials = 0;                            // tutorials are numbered 1 to this
    int highestLevel = 1;                         // the highest player level reachable
    int gridSide = 1;                             // rally grid cells run from 0 to this - 1
};

// Reads a file that may come from anywhere and says whether the profile's loader can take it as
// it is: a property list no larger than kMaxFileSize whose root carries every key the game writes
// to a save file (a job's "close" and the user's "battle_speed", "music", "sound" and "lang" only
// when present, as older saves lack them), each of the type it writes (all scalars are text), with
// whole numbers in range and every id one the data knows. Keys the game does not write are accepted
// and ignored, as the loader ignores them (an import writes the progress as the loader read it, so
// they go no further). Never uses a text from the file as a path. The first problem found is named
// with its key, its value and the reason.
class SaveFileCheck {
public:
    static constexpr std::uintmax_t kMaxFileSize = 1024 * 1024;
    // The most entries one section may hold.
    static constexpr std::size_t kMaxEntries = 4096;

    struct Result {
        engine::RefPtr<engine::Dictionary> root;  // null when the file is refused
        std::string problem;                      // why it is refused; empty when accepted
    };

    explicit SaveFileCheck(KnownIds known) : known_(std::move(known)) {}

    // Reads and checks the file at `path`.
    Result checkFile(const std::string& path) const;
    // Checks a save file's root dictionary; empty when it passes, else the problem.
    std::string check(const engine::Dictionary& root) const;

private:
    KnownIds known_;
};
