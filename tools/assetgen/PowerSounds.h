// The sounds of the battle powers: the aeroplane's drone and the flag's rally call (the bombs
// sound like shells; reinforcements arrive with the barracks' deployment call).
#pragma once

#include <vector>

#include "SoundTable.h"

namespace assetgen {

// A propeller plane overhead: a throbbing engine note over wind, one second that loops.
Samples planeDrone();
// A snare roll and a rising three-note bugle call: the army is called to the flag.
Samples flagRallyCall();

// "sounds/powers/plane.wav" and "sounds/powers/flag.wav".
std::vector<Sound> powerSounds();

}  // namespace assetgen
