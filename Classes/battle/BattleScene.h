// The battle screen's layer: the field with the armies' sprites, and the fight run frame by frame.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Layer.h"

class BattleSounds;
class LevelController;
class ProfileBattleHost;
class SpriteViewFactory;

// The layer of the "battle" scene, told its stage by the loading screen right after it is made.
// Leaving its screen destroys ProfileManager and DictionaryCache.
class BattleScene : public engine::Layer {
public:
    BattleScene();
    ~BattleScene() override;

    // Builds the field and the battle of the stage file and starts the fight.
    void setLevel(const std::string& levelPath, int levelId);
    const std::string& getLevelPath() const { return levelPath_; }
    int getLevelId() const { return levelId_; }
    // The battle, or null before setLevel.
    LevelController* getLevelController() const { return controller_.get(); }
    // The node the units stand on, in map points.
    engine::Layer* getField() const { return field_; }

    void update(float dt) override;

private:
    // Goes back to the base through the loading screen, once.
    void leave();

    std::string levelPath_;
    int levelId_ = 0;
    engine::Layer* field_ = nullptr;
    std::unique_ptr<BattleSounds> sounds_;
    std::unique_ptr<ProfileBattleHost> host_;
    std::unique_ptr<SpriteViewFactory> views_;
    std::unique_ptr<LevelController> controller_;
    bool leaving_ = false;
};
