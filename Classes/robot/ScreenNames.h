// The names of the screens and windows a player can reach, read from the running scene, for the
// robots' logs and the explorer's list of screens reached.
#pragma once

#include <string>
#include <vector>

namespace ScreenNames {

// The running screen and the windows open on it, bottom first: "base", "base / barracks",
// "battle / deployment", "base / shop: warehouse". Empty when no scene runs.
std::string current();

// Every screen and window a player can reach, in the order a summary lists them.
const std::vector<std::string>& all();

}  // namespace ScreenNames
