// The battlefields under the units: open ground seen from above at the stage's map size, with
// the player's trenches on the left and the enemy's on the right.
#pragma once

#include <cairo.h>

#include "Draw.h"
#include "PictureTable.h"

namespace assetgen {

enum class Terrain { meadow, steppe };

// Grass or dry steppe with a dirt road, craters, bushes, sandbag lines and wire.
void drawBattlefield(cairo_t* context, const Rect& bounds, Terrain terrain);

inline DrawPicture battlefield(Terrain terrain) {
    return [=](cairo_t* context, const Rect& bounds) { drawBattlefield(context, bounds, terrain); };
}

}  // namespace assetgen
