// The animated pictures of two battle powers: the aeroplane of the air strike and the rally
// flag planted by the flag power.
#pragma once

#include "SpriteSheet.h"

namespace assetgen {

// "plane": seen from above, flying right; its "run" animation spins the propeller.
SpriteSheet planeSheet();
// "flag": an orange flag on a pole whose foot is the anchor point; "stay" waves it.
SpriteSheet flagSheet();

}  // namespace assetgen
