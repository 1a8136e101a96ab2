// The synthesised effects: each is deterministic and normalised to a comfortable peak.
#pragma once

#include "Synth.h"

namespace assetgen {

// A bell-like note: a few partials, the upper ones fading faster; `ring` is the decay time of
// the lowest partial in seconds.
Samples metallicNote(double frequency, double seconds, double ring);

// A short, dry tap for every button.
Samples buttonClick();
// Two bright metallic notes: gold collected.
Samples coinCollect();
// A snare hit and a rising bugle call: a soldier leaves the barracks.
Samples unitDeploy();
// A shell's blast: a thump, a roar that darkens as it fades, and crackle.
Samples explosion();

}  // namespace assetgen
