// Small icons shared by many screens: gold, diamonds, stars.
#pragma once

#include <cairo.h>

#include "Draw.h"

namespace assetgen {

void drawCoinIcon(cairo_t* context, const Rect& bounds);
void drawDiamondIcon(cairo_t* context, const Rect& bounds);
void drawStarIcon(cairo_t* context, const Rect& bounds);
// Experience: a rank badge with two chevrons, unlike a rating star.
void drawExperienceIcon(cairo_t* context, const Rect& bounds);

}  // namespace assetgen
