// The crew-served units: the mortar with its kneeling crewman, and the field gun with its gunner.
#pragma once

#include <string>

#include "SpriteSheet.h"
#include "UnitPictures.h"

namespace assetgen {

SpriteSheet mortarSheet(const std::string& name, const UnitLook& look);
// Drawn in cells of 104 x 64.
SpriteSheet cannonSheet(const std::string& name, const UnitLook& look);

}  // namespace assetgen
