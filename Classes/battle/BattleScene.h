// The battle screen's layer: the field, the armies and the HUD come here.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

// The layer of the "battle" scene, told its stage by the loading screen right after it is made.
// Leaving its screen destroys ProfileManager and DictionaryCache.
class BattleScene : public engine::Layer {
public:
    ~BattleScene() override;

    // The stage file and id of the battle to fight.
    void setLevel(const std::string& levelPath, int levelId);
    const std::string& getLevelPath() const { return levelPath_; }
    int getLevelId() const { return levelId_; }

private:
    std::string levelPath_;
    int levelId_ = 0;
};
