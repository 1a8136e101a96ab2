// The campaign map: the map with its roads, the group marks and flags, the stage window and its
// tiles, and the level-up window.
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

std::vector<Picture> campaignPictures();

}  // namespace assetgen
