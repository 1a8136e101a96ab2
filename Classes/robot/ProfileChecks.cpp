/*
 * Each check looks at a profile snapshot or the save file and returns the first broken rule it
 * meets, or nothing. They change nothing, so they can be run in any order after any action.
 */
#include "robot/ProfileChecks.h"

#include <filesystem>
#include <set>
#include <sstream>
#include <utility>

#include "profile/ProfileStorage.h"

namespace ProfileChecks {

namespace {

// The first line where two texts differ, with its number, for a report.
std::string firstDifference(const std::string& before, const std::string& after) {
    std::istringstream a(before), b(after);
    std::string lineA, lineB;
    // Reads both texts in step. A text that has run out counts as different and is shown as an
    // empty line.
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        // Reached by equal texts, and by texts that differ only in a final newline, which getline
        // does not show.
        if (!moreA && !moreB)
            return "no line differs";
        if (!moreA || !moreB || lineA != lineB) {
            return "line " + std::to_string(number) + " was \"" + (moreA ? lineA : "") +
                   "\", read back \"" + (moreB ? lineB : "") + "\"";
        }
    }
}

}  // namespace

std::optional<Fault> balances(const ProfileSnapshot& profile) {
    // Tested in this order, so with both gold and diamonds below zero only gold is reported.
    const std::pair<const char*, long long> values[] = {
        {"gold", profile.coins}, {"diamonds", profile.diamonds}, {"experience", profile.exp}};
    for (const auto& [name, value] : values) {
        if (value < 0) {
            return Fault{std::string(name) + " never negative",
                         std::string(name) + " is " + std::to_string(value)};
        }
    }
    return std::nullopt;
}

std::optional<Fault> soldiers(const ProfileSnapshot& profile) {
    std::set<std::pair<int, int>> owned;
    for (const ProfileSnapshot::Soldier& soldier : profile.soldiers) {
        // The pair is the identity: kinds 1 and 2 may both hold post id 0, but kind 1 may hold it
        // only once.
        if (!owned.insert({soldier.kind, soldier.postId}).second) {
            return Fault{"no two soldiers share a post id",
                         "two soldiers of kind " + std::to_string(soldier.kind) + " hold post id " +
                             std::to_string(soldier.postId)};
        }
    }
    // Two sets, because an entry can repeat in two ways: another soldier on the same cell, or the
    // same soldier on another cell.
    std::set<std::pair<int, int>> cells;
    std::set<std::pair<int, int>> placed;
    for (const ProfileSnapshot::Cell& cell : profile.grid) {
        const std::string where =
            "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
        const std::string who =
            "kind " + std::to_string(cell.kind) + " post " + std::to_string(cell.postId);
        if (!cells.insert({cell.x, cell.y}).second)
            return Fault{"no two soldiers share a grid cell", "two soldiers stand on " + where};
        if (!placed.insert({cell.kind, cell.postId}).second) {
            return Fault{"no two soldiers share a post id",
                         "the grid places " + who + " twice, the second on " + where};
        }
        // Works only because `owned` was filled from the whole soldier list before the grid is
        // read.
        if (!owned.count({cell.kind, cell.postId})) {
            return Fault{"the grid holds only soldiers owned",
                         "the grid places " + who + " on " + where + ", a soldier not owned"};
        }
    }
    return std::nullopt;
}

std::optional<Fault> saveFile(const SaveFileCheck& check) {
    const std::string path = ProfileStorage::savePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return std::nullopt;  // a new player's game has not saved yet
    const SaveFileCheck::Result result = check.checkFile(path);
    // A root in the result means the file passed; otherwise `problem` goes into the report.
    if (result.root)
        return std::nullopt;
    return Fault{"the save file passes SaveFileCheck", result.problem};
}

std::optional<Fault> readBack(const ProfileSnapshot& before, const ProfileSnapshot& after) {
    // Both sides go through the same renumbering, so post ids that differ only by it do not count
    // as a change.
    const std::string held = before.asLoadedText();
    const std::string read = after.asLoadedText();
    if (held == read)
        return std::nullopt;
    return Fault{"a restart reads back the profile held before it", firstDifference(held, read)};
}

}  // namespace ProfileChecks
