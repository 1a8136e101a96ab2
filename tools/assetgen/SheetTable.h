// Every animated sprite sheet of the game, each written as a picture and a frame list.
#pragma once

#include <vector>

#include "SpriteSheet.h"

namespace assetgen {

// The table of sheets. To add one: build its SpriteSheet and add a row here.
std::vector<SpriteSheet> spriteSheetTable();

}  // namespace assetgen
