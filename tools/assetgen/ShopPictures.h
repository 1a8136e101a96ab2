// Pictures of the shop: its window, tabs and tiles, the offers' pictures and the powers a shop
// level unlocks.
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

std::vector<Picture> shopPictures();

}  // namespace assetgen
