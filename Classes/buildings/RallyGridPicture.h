// The picture file of a rally level's grid size.
#pragma once

#include <string>

#include "catalogue/Rally.h"
#include "catalogue/Resources.h"

namespace RallyGridPicture {

// "mainmenu/rally/<columns>x<rows>.png".
inline std::string path(const Rally& level) {
    return std::string(Resources::RALLY_GRID_IMAGES_PATH) + std::to_string(level.getGridX()) + "x" +
           std::to_string(level.getGridY()) + ".png";
}

}  // namespace RallyGridPicture
