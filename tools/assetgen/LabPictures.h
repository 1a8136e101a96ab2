// Pictures of the laboratory's window: its panel, title plate and close button, and one tile per
// unit kind and power it can improve.
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

std::vector<Picture> labPictures();

}  // namespace assetgen
