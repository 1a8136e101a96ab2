// Pictures of the settings window and of the button that opens it on the title and the base.
#pragma once

#include <vector>

#include "PictureTable.h"

namespace assetgen {

// The settings window's pictures, for pictureTable().
std::vector<Picture> settingsPictures();

}  // namespace assetgen
