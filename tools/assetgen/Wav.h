// Sound files: 16-bit PCM WAV, 44.1 kHz, mono.
#pragma once

#include <string>

#include "Synth.h"

namespace assetgen {

// The bytes of a WAV file holding the samples, clipped to [-1, 1].
std::string encodeWav(const Samples& samples);

}  // namespace assetgen
