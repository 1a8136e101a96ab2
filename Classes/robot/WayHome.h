// The never-stuck rule: from any state, a short run of back keys and close buttons brings the
// player back to the base (or the title).
#pragma once

#include <string>
#include <vector>

#include "robot/Fault.h"

class RobotGame;

namespace WayHome {

// Presses and taps tried before the state counts as stuck.
constexpr int kMostPresses = 12;

// Whether a screen (as ScreenNames::current names it) is the base with nothing open on it, or
// the title.
bool isHome(const std::string& screen);

// Taps the close button of what is open (a tutorial's skip, the topmost button with a close
// picture, the deployment's or the pause menu's exit, the result's continue), or presses back
// when none shows or the last tap did nothing, one at a time, until the player is home.
// Each press is described in `presses`. The fault when kMostPresses do not get there.
std::optional<Fault> goHome(RobotGame& game, std::vector<std::string>& presses);

}  // namespace WayHome
