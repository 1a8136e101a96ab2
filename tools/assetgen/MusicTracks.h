// The game's music: one looped track for each kind of screen, composed from the instruments of
// Instruments.h on a Score.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace assetgen {

struct MusicTrack {
    std::string path;  // below the resource folder, for example "sounds/music/base.ogg"
    std::function<Samples()> compose;
};

// The camp: a light march in B-flat major, 100 beats a minute, 20 bars (48 s).
Samples baseTheme();
// The campaign map: strings, kettle drums and a horn in D minor, 80 beats a minute, 16 bars
// (48 s).
Samples campaignTheme();
// The battle: a driving E minor with brass over drums, 138 beats a minute, 28 bars (48.7 s).
Samples battleTheme();

// The table of tracks. To add one: compose it beside the others and add a row here.
std::vector<MusicTrack> musicTable();

}  // namespace assetgen
