// The pictures of the battle powers: the aeroplane of the air strike and the rally flag
// planted by the flag power, and the buttons of the stronger powers the laboratory brings.
#pragma once

#include <vector>

#include "PictureTable.h"
#include "SpriteSheet.h"

namespace assetgen {

// "plane": seen from above, flying right; its "run" animation spins the propeller.
SpriteSheet planeSheet();
// "flag": an orange flag on a pole whose foot is the anchor point; "stay" waves it.
SpriteSheet flagSheet();

// "battle/power_<kind>2_off.png" and "_on.png": the stronger power's button, its rim marked
// with three gold stars.
std::vector<Picture> powerPictures();

}  // namespace assetgen
