// Pictures of the building upgrade and information windows, the mine's coin over the map, the
// unit a barracks level unlocks and the grid a rally level gives.
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

std::vector<Picture> upgradePictures();

}  // namespace assetgen
