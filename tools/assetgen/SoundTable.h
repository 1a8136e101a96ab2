// Every sound effect the game plays, by output path, with the function that synthesises it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace assetgen {

struct Sound {
    std::string path;  // below the resource folder, for example "sounds/coin.wav"
    std::function<Samples()> synthesise;
};

// The table of sounds. To add one: write its synthesis beside the others and add a row here.
std::vector<Sound> soundTable();

}  // namespace assetgen
