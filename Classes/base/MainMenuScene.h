// The base screen's layer: the map with its buildings, the status bar and the way to battle.
#pragma once

#include <memory>

#include "tutorial/TutorialLayer.h"

namespace engine {
class Menu;
}
class MainController;
class SettingsButton;

// The layer of the "main" scene; tutorials 1 and 5 start here. The button under the shop button
// opens the settings window. The back key closes the window on top, or on the bare base asks
// whether to leave the game. Leaving its screen destroys
// TrainingManager, ProfileManager and ProgressesManager (GameManager stays).
class MainMenuScene : public TutorialLayer {
public:
    static constexpr int kBattleZOrder = 40;
    static constexpr float kBattleMargin = 5;
    // The battle button's left part that its crosshair takes; the label has the rest.
    static constexpr float kBattleCrosshairRoom = 62;
    // The least space between the battle button's label and the plate's edges.
    static constexpr float kBattleLabelPadding = 6;
    // Between the shop button and the settings button below it.
    static constexpr float kSettingsGap = 8;

    MainMenuScene();
    ~MainMenuScene() override;

    // Every frame: the job bars, the map, and the level-up notice when one waits.
    void update(float dt) override;
    // The back key, by the game's one rule: what is open closes first; on the bare base it asks
    // whether to leave the game.
    void onKeyReleased(int keyCode) override;

    // The battle button: on to the campaign map when the rally grid holds a soldier.
    void battle(void* sender);
    // Logs "ExitGame" with the player's standing and ends the application.
    void menuCloseCallback(void* sender);
    // The exit question's yes.
    void backClickConfirm();

    MainController* getMainController() const { return mainController_.get(); }
    engine::Menu* getBattleMenu() const { return battleMenu_; }
    SettingsButton* getSettingsButton() const { return settingsButton_; }

private:
    void createBattleButton();
    void createSettingsButton();
    void startTutorials();
    // The exit question.
    void askToLeave();

    std::unique_ptr<MainController> mainController_;
    // Children, kept by the node tree.
    engine::Menu* battleMenu_ = nullptr;
    SettingsButton* settingsButton_ = nullptr;
};
