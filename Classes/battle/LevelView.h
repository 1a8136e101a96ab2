// The battlefield on screen: the background with the units on it, panned with one finger and
// zoomed with two (or the mouse wheel), and the battle's heads-up display: both armies' bars,
// the pause button and the pause menu.
#pragma once

#include <functional>

#include "battle/EnergyView.h"
#include "battle/LevelArmyProgressView.h"
#include "engine/ui/XTLayer.h"

class ILevelArmyMenuListener;

namespace engine {
class Menu;
class MenuItemSprite;
class Texture;
}  // namespace engine

class LevelView : public engine::XTLayer {
public:
    static constexpr float kMaxScale = 3.0f;
    static constexpr float kZoomIn = 1.01f;
    static constexpr float kZoomOut = 0.99f;
    static constexpr float kZoomStep = 5.0f;
    // The least space between a pause menu label and its button's side.
    static constexpr float kPauseLabelPadding = 10.0f;

    // The field of the background picture (or of the map size when it is missing), centred on
    // the screen; the HUD goes on `hud` (borrowed), which holds the field.
    static LevelView* create(engine::Node* hud, engine::Texture* background, engine::Size mapSize);

    // Called with a tap on the field, in field points.
    void setOnClickListener(std::function<void(float, float)> listener) {
        tapListener_ = std::move(listener);
    }
    // Borrowed; told of pause, resume and exit.
    void setArmyMenuListener(ILevelArmyMenuListener* listener) { listener_ = listener; }
    // Zooms out while the field still covers the screen; that scale is the smallest allowed.
    void calculateZoom();
    float getMinScale() const { return minScale_; }
    // Moves the field by the offset where it keeps covering the screen on that axis.
    void panBy(engine::Vec2 offset);
    // One step of zoom toward (or away from) a screen point.
    void zoom(bool in, engine::Vec2 toward);
    // While set, the back key does nothing: from the start (the deployment) until the battle
    // clears it in a running frame, and again for the result window.
    void setBackKeyBlocked(bool blocked) { backKeyBlocked_ = blocked; }
    bool isBackKeyBlocked() const { return backKeyBlocked_; }

    // The battle speed button below the pause button: a tap calls the listener, which chooses
    // the speed and shows it with showSpeed (x2 when `doubled`, else x1).
    void setSpeedListener(std::function<void()> listener) { speedListener_ = std::move(listener); }
    void showSpeed(bool doubled);
    engine::MenuItemSprite* getSpeedButton() const { return speedButton_; }
    // Shows the pause menu (once) and pauses the battle.
    void pauseClick();
    void createPauseMenu();
    bool isPauseMenuShown() const { return pauseMenu_ != nullptr; }
    // The pause menu's buttons.
    void resume();
    void exit();

    LevelArmyProgressView* getUserProgressView() const { return userBar_; }
    LevelArmyProgressView* getEnemyProgressView() const { return enemyBar_; }
    EnergyView* getEnergyView() const { return energy_; }

    void xtTapGesture(engine::Vec2 position) override;
    void xtTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onWheel(engine::Vec2 point, float amount) override;
    void onKeyReleased(int keyCode) override;

private:
    // True when the field at its current place and scale covers the whole screen.
    bool coversScreen() const;
    void buildHud();

    engine::Node* hud_ = nullptr;
    std::function<void(float, float)> tapListener_;
    ILevelArmyMenuListener* listener_ = nullptr;
    float minScale_ = 0.8f;
    bool backKeyBlocked_ = true;
    engine::Menu* pauseMenu_ = nullptr;
    engine::Node* pauseLabels_ = nullptr;
    engine::MenuItemSprite* speedButton_ = nullptr;
    std::function<void()> speedListener_;
    LevelArmyProgressView* userBar_ = nullptr;
    LevelArmyProgressView* enemyBar_ = nullptr;
    EnergyView* energy_ = nullptr;
};
