// The band the music is played on, in the style of the sound effects: synthesised brass, strings,
// a plucked bass and military percussion. Each call gives one note or hit; `seconds` is how long
// the note is held, and its release rings on a little after.
#pragma once

#include <cstdint>
#include <vector>

#include "Synth.h"

namespace assetgen {

// A bugle-like lead: bright, with a vibrato that swells in on long notes.
Samples brass(double frequency, double seconds);
// A softer, darker horn for counter-melodies and held notes.
Samples horn(double frequency, double seconds);
// A string section holding a chord: slow to swell and to fade.
Samples strings(const std::vector<double>& frequencies, double seconds);
// A plucked low string: a quick bright attack that darkens and dies away.
Samples pluckedBass(double frequency, double seconds);
// A round, sustained low brass note under a march.
Samples tuba(double frequency, double seconds);

// A deep drum thump.
Samples kickDrum();
// A field snare; `seed` varies the rattle from hit to hit.
Samples snareDrum(uint64_t seed);
// A tom tuned to `frequency`.
Samples tomDrum(double frequency);
// A kettle drum tuned to `frequency`, ringing for about a second.
Samples timpani(double frequency);
// A closed, ticking cymbal.
Samples hiHat(uint64_t seed);
// A crash cymbal's long wash.
Samples crashCymbal(uint64_t seed);

}  // namespace assetgen
