// The campaign map's layer: the stage groups and their marks come here.
#pragma once

#include "engine/scene/Layer.h"

// The layer of the "levels_map" scene. Leaving its screen destroys ProfileManager and
// DictionaryCache.
class LevelsMapScene : public engine::Layer {
public:
    ~LevelsMapScene() override;
};
