// The battle's shells and bombs in flight and the blast they end in, as animated sheets.
#pragma once

#include <string>

#include "SpriteSheet.h"

namespace assetgen {

enum class ShellKind { mortarShell, cannonShell, bomb };

// "run" spins the shell in flight, "attack" is the flash where it bursts.
SpriteSheet shellSheet(const std::string& name, ShellKind kind);
// The explosion "boom": one "attack" animation of a fireball swelling into smoke, centred on the
// anchor point (0.56, 0.575) that the game gives it.
SpriteSheet blastSheet();

}  // namespace assetgen
