// The rules the player's progress keeps whatever the player does.
#pragma once

#include "profile/SaveFileCheck.h"
#include "robot/Fault.h"
#include "robot/ProfileSnapshot.h"

namespace ProfileChecks {

// Gold, diamonds and experience are never negative (a sum that wrapped round shows as one).
std::optional<Fault> balances(const ProfileSnapshot& profile);
// No two soldiers of a kind share a post id, no two grid entries a cell, and each grid entry
// names a soldier owned, and a different one from every other entry.
std::optional<Fault> soldiers(const ProfileSnapshot& profile);
// The save file on disk, once there is one, passes the check an imported save must pass.
std::optional<Fault> saveFile(const SaveFileCheck& check);
// The profile read back from disk after a restart holds what the game held before it, but for
// the loader's renumbering of each kind's post ids (which the grid's entries follow).
std::optional<Fault> readBack(const ProfileSnapshot& before, const ProfileSnapshot& after);

}  // namespace ProfileChecks
