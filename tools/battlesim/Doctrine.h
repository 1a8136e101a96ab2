// The model player's doctrine: which soldiers fill the rally grid and where they stand.
#pragma once

#include <utility>
#include <vector>

class UnitInfo;

namespace Doctrine {

// What a kind of soldier does in the army, read from its record.
enum class Role { MELEE, RIFLE, MEDIC, ARTILLERY, SNIPER };

// Melee kinds close in, medics heal, shells are artillery; a shooter that reaches 250 points or
// more is a sniper, any other a rifle.
Role roleOf(const UnitInfo& unit);

// The role of each cell of a grid of `cells`, cell after cell: melee, rifle, melee, rifle, medic,
// artillery, rifle, sniper, over and over.
std::vector<Role> rolesFor(int cells);

// The kind the model player trains for a role among the kinds the barracks offers: the dearest
// of that role (the dearer, the stronger), else the dearest rifle, else the dearest of all; null
// when the barracks offers none.
const UnitInfo* kindFor(Role role, const std::vector<UnitInfo*>& trainable);

// One soldier's cell: (column, row).
using Cell = std::pair<int, int>;

// A few ways to stand `roles` (one per soldier, at most columns x rows of them) on a grid, each
// giving every soldier a cell in the order given: ranks (melee at the front, the right-hand
// column, then medics, rifles, snipers, artillery at the back), the same ranks filled from the
// middle rows out, and a mixed line that spreads every role over the columns.
std::vector<std::vector<Cell>> arrangements(const std::vector<Role>& roles, int columns, int rows);

}  // namespace Doctrine
