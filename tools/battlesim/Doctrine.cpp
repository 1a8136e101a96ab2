/*
 * Turns the kinds of soldier on offer into an army plan: a role for each grid cell, a kind for
 * each role, and candidate standings for the soldiers. Roles are computed from a unit's type and
 * range and are not stored. Both ways of standing sort the soldiers by rank first, but write each
 * cell back at the soldier's own index, so results line up with the caller's list. The functions
 * keep no state, so equal input gives equal output.
 */
#include "Doctrine.h"

#include <algorithm>
#include <numeric>

#include "catalogue/UnitInfo.h"

namespace Doctrine {

namespace {

constexpr float kSniperRange = 250;
constexpr Role kCells[] = {Role::MELEE, Role::RIFLE,     Role::MELEE, Role::RIFLE,
                           Role::MEDIC, Role::ARTILLERY, Role::RIFLE, Role::SNIPER};

// Front to back.
int rankOf(Role role) {
    switch (role) {
        case Role::MELEE:
            return 0;
        case Role::MEDIC:
            return 1;
        case Role::RIFLE:
            return 2;
        case Role::SNIPER:
            return 3;
        default:
            return 4;
    }
}

// An empty `roles` lets every kind through. The comparison is strict, so of equally dear kinds the
// first listed wins; null means that nothing fitted.
const UnitInfo* dearest(const std::vector<UnitInfo*>& kinds, const std::vector<Role>& roles) {
    const UnitInfo* best = nullptr;
    for (const UnitInfo* kind : kinds) {
        const bool fits =
            roles.empty() || std::find(roles.begin(), roles.end(), roleOf(*kind)) != roles.end();
        if (fits && (!best || kind->getTrainingPrice() > best->getTrainingPrice()))
            best = kind;
    }
    return best;
}

// The soldiers' indices, front rank first (a stable order within a rank).
std::vector<std::size_t> byRank(const std::vector<Role>& roles) {
    std::vector<std::size_t> order(roles.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rankOf(roles[a]) < rankOf(roles[b]);
    });
    return order;
}

// Rows from the middle out: 1, 0, 2 for three rows; 1, 2, 0, 3 for four.
std::vector<int> middleOut(int rows) {
    std::vector<int> order;
    const int middle = (rows - 1) / 2;
    order.push_back(middle);
    // For four rows the middle is 1; step 1 adds 2 and 0, step 2 adds 3, and row -1 is refused.
    // The size test in the loop stops it once each row is listed.
    for (int step = 1; static_cast<int>(order.size()) < rows; ++step) {
        if (middle + step < rows)
            order.push_back(middle + step);
        if (middle - step >= 0 && static_cast<int>(order.size()) < rows)
            order.push_back(middle - step);
    }
    return order;
}

// Ranks: the front column filled first, its rows in the order given.
std::vector<Cell> ranks(const std::vector<Role>& roles, int columns, const std::vector<int>& rows) {
    std::vector<Cell> cells(roles.size());
    const std::vector<std::size_t> order = byRank(roles);
    const int height = static_cast<int>(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int place = static_cast<int>(i);
        // With 4 columns and 3 rows, place 4 gets column 4 - 1 - 1 = 2 and the second row of
        // `rows`. More soldiers than cells would push the column below zero.
        cells[order[i]] = {columns - 1 - place / height, rows[place % height]};
    }
    return cells;
}

// A mixed line: soldier after soldier by rank, each in the next column from the front.
std::vector<Cell> mixed(const std::vector<Role>& roles, int columns) {
    std::vector<Cell> cells(roles.size());
    const std::vector<std::size_t> order = byRank(roles);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int place = static_cast<int>(i);
        // With 4 columns, place 5 gets column 4 - 1 - 1 = 2 and row 1, so neighbours in rank land
        // in different columns.
        cells[order[i]] = {columns - 1 - place % columns, place / columns};
    }
    return cells;
}

}  // namespace

Role roleOf(const UnitInfo& unit) {
    const std::string& type = unit.getType();
    // The type is tested before the range, so a long-reaching medic is still a medic.
    if (type == "melee")
        return Role::MELEE;
    if (type == "medic")
        return Role::MEDIC;
    if (type == "bullet")
        return Role::ARTILLERY;
    return unit.getRange() >= kSniperRange ? Role::SNIPER : Role::RIFLE;
}

std::vector<Role> rolesFor(int cells) {
    std::vector<Role> roles;
    for (int cell = 0; cell < cells; ++cell)
        roles.push_back(kCells[cell % std::size(kCells)]);
    return roles;
}

const UnitInfo* kindFor(Role role, const std::vector<UnitInfo*>& trainable) {
    // The empty list comes last because it matches every kind; put earlier, it would hide the
    // rifle fallback.
    for (const std::vector<Role>& roles :
         {std::vector<Role>{role}, std::vector<Role>{Role::RIFLE}, std::vector<Role>{}}) {
        if (const UnitInfo* kind = dearest(trainable, roles))
            return kind;
    }
    return nullptr;
}

std::vector<std::vector<Cell>> arrangements(const std::vector<Role>& roles, int columns, int rows) {
    std::vector<int> topDown(rows);
    std::iota(topDown.begin(), topDown.end(), 0);
    // The order matters to a caller that keeps the first of equally good arrangements, as
    // ModelPlayer::arrangeFor does.
    return {ranks(roles, columns, topDown), ranks(roles, columns, middleOut(rows)),
            mixed(roles, columns)};
}

}  // namespace Doctrine
