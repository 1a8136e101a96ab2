// The standalone rally-grid scene's layer: the grid and the soldier list come here.
#pragma once

#include "engine/scene/Layer.h"

// The layer of the "rally" scene. Leaving its screen destroys GameManager and ProfileManager.
class RallyScene : public engine::Layer {
public:
    ~RallyScene() override;
};
