// How the catalogue finds the progress of the player now playing, which the profile keeps: for
// the lookups of what a player unlocks next.
#pragma once

#include <functional>

class IPlayerProgress;

namespace PlayerProgress {

// Gives the current player's progress (null for none).
using Source = std::function<const IPlayerProgress*()>;

// Installs the source (the application sets it at launch; tests set their own). An empty
// function removes it.
void setSource(Source source);

// The current player's progress; null while no source is installed.
const IPlayerProgress* current();

}  // namespace PlayerProgress
