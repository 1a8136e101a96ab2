// The sizes the battle's sprites have in the game, read from the same frame lists the sprites
// are built from, so that a battle without pictures measures its units as the screen does.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace BattleSpriteSize {

// A unit kind's box: its first "stay" frame (untrimmed); zero when the kind has no frame list.
engine::Size unit(const std::string& name);
// A projectile's sprite: its first flight frame, or the 1 x 1 point of a projectile without
// pictures.
engine::Size bullet(const std::string& name);

}  // namespace BattleSpriteSize
