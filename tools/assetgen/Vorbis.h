// Music files: Ogg Vorbis, 44.1 kHz mono, encoded with libvorbis.
#pragma once

#include <string>

#include "Synth.h"

namespace assetgen {

// The bytes of an Ogg Vorbis file holding the samples (clipped to [-1, 1]) at a variable bit
// rate of `quality` (-0.1 to 1; 0.3 is about 80 kbit/s for music). The same samples give the
// same bytes on every run. Throws std::runtime_error when the encoder refuses the settings.
std::string encodeOggVorbis(const Samples& samples, float quality);

}  // namespace assetgen
