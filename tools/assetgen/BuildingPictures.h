// The base's buildings at every level: barracks, rally point, gold mine, shop and laboratory.
// Each is drawn standing on a foot line near the bottom of its canvas (the catalogue's anchor
// point puts that line on the strip's ground) and grows with its level: bigger, more floors,
// flags, armour.
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

// The foot line's distance from the canvas bottom, as a share of the canvas height; the level
// records' "anchor_point_y" names the same share.
inline constexpr double kBuildingFootShare = 0.04;

// "mainmenu/map/barracks<level>.png" and the others, for every level of the catalogue.
std::vector<Picture> buildingPictures();

}  // namespace assetgen
