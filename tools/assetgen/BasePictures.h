// Pictures of the base screen: the landscape and the ground of the strip, the status bar, the
// battle and shop buttons and the buttons of the building menus (the buildings themselves are
// in BuildingPictures).
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

std::vector<Picture> basePictures();

}  // namespace assetgen
