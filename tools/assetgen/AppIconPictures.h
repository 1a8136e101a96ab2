// The game's own icon, for the desktop's menus and the window, at the usual icon sizes.
#pragma once

#include <cairo.h>

#include <vector>

#include "Draw.h"
#include "PictureTable.h"

namespace assetgen {

// The square sizes, in pixels, that the icon is drawn at.
const std::vector<int>& appIconSizes();

// The icon on a square canvas: a steel-rimmed plate holding the title's dusk with a tank on the
// hills and, over it, the title's medallion with its gold star. Below 48 pixels only the plate
// and the medallion are drawn, larger, so that the star stays clear; below 32 pixels the steel
// rims go too.
void drawAppIcon(cairo_t* context, const Rect& bounds);

// One picture per size, "app_icon/<size>.png".
std::vector<Picture> appIconPictures();

}  // namespace assetgen
