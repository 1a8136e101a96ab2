// Pictures of the rally window: the soldiers' list, the grid and its buckets, the buttons, and
// the standalone rally scene's close button.
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

std::vector<Picture> rallyPictures();

}  // namespace assetgen
