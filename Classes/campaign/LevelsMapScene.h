// The campaign map's layer: the map with its stage groups, the status views and a back button.
#pragma once

#include <memory>

#include "tutorial/TutorialLayer.h"

namespace engine {
class Label;
}
class LevelsMapController;
class SoundMenuItem;

// The layer of the "levels_map" scene. The back button and the back key return to the base
// (not while a tutorial runs). Leaving its screen destroys ProfileManager and DictionaryCache.
class LevelsMapScene : public TutorialLayer {
public:
    LevelsMapScene();
    ~LevelsMapScene() override;

    void update(float dt) override;
    void onKeyReleased(int keyCode) override;
    // The back button: logs "Back" and leaves.
    void backClick();

    LevelsMapController* getController() const { return controller_.get(); }
    SoundMenuItem* getBackButton() const { return backButton_; }

private:
    void leave();

    std::unique_ptr<LevelsMapController> controller_;
    SoundMenuItem* backButton_ = nullptr;
    engine::Label* backLabel_ = nullptr;
    bool leaving_ = false;
};
