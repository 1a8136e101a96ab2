// Pictures of the barracks window: the window, the unit tiles and their icons, the queue strip,
// and every player unit kind's picture and small icon.
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

std::vector<Picture> barracksPictures();

}  // namespace assetgen
