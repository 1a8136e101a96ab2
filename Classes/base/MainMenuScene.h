// The base screen's layer: the buildings, the status bar and the soldiers come here.
#pragma once

#include "engine/scene/Layer.h"

// The layer of the "main" scene. Leaving its screen destroys TrainingManager, ProfileManager and
// ProgressesManager (GameManager stays).
class MainMenuScene : public engine::Layer {
public:
    ~MainMenuScene() override;
};
