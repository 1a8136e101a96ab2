// The battle screen's layer: the field with the armies' sprites, and the fight run frame by frame.
#pragma once

#include <memory>
#include <string>

#include "battle/ILevelArmyMenuListener.h"
#include "tutorial/TutorialLayer.h"

struct BattleOutcome;
class BattleForecastController;
class BattleSounds;
class PhysicsDebugDraw;
class LevelArmyMenuController;
class LevelArmyMenuView;
class PowersView;
class LevelView;
class LevelWinView;
class LevelController;
class ProfileBattleHost;
class SpriteViewFactory;

// The layer of the "battle" scene, told its stage by the loading screen right after it is made;
// it hosts the battle's tutorials (number 4, the deployment, and 6, the powers). Leaving its
// screen destroys ProfileManager and DictionaryCache.
class BattleScene : public TutorialLayer {
public:
    BattleScene();
    ~BattleScene() override;

    // Builds the field and the battle of the stage file and opens the deployment window. A
    // stage whose file or enemy army cannot be read is not fought: the battle logs the file and
    // the game goes back to `previousScene` (a screen name as LoadScene takes it), the save
    // file untouched.
    void setLevel(const std::string& levelPath, int levelId,
                  const std::string& previousScene = "main");
    const std::string& getLevelPath() const { return levelPath_; }
    int getLevelId() const { return levelId_; }
    // The battle, or null before setLevel and when the stage could not be read.
    LevelController* getLevelController() const { return controller_.get(); }
    // The battlefield view the units stand on, in map points.
    LevelView* getView() const { return view_; }
    // The deployment window, or null once the fight has begun.
    LevelArmyMenuView* getArmyMenu() const;
    // The power bar.
    PowersView* getPowersView() const { return powersView_; }
    // The deployment window's forecast, or null once the fight has begun.
    BattleForecastController* getForecast() const { return forecast_.get(); }
    // Battle frames fought per screen frame: 1, or 2 at double speed.
    int getSpeed() const { return speed_; }
    // The result window, or null until the battle's result is in.
    LevelWinView* getResultWindow() const { return resultWindow_; }

    void update(float dt) override;

private:
    // The tutorial that explains the deployment grid.
    static constexpr int kDeploymentTutorial = 4;
    static constexpr int kDeploymentTutorialStep = 4;
    // The tutorial that explains the powers, after the one on the base's shop (5): step 1
    // points at a power's button, step 2 at the field.
    static constexpr int kShopTutorial = 5;
    static constexpr int kPowersTutorial = 6;

    // Passes the deployment window's and the pause menu's commands to the battle.
    class LevelArmyMenuListener : public ILevelArmyMenuListener {
    public:
        explicit LevelArmyMenuListener(BattleScene* scene) : scene_(scene) {}
        void begin() override;
        void exit() override;
        void pause() override;
        void resume() override;

    private:
        BattleScene* scene_;
    };

    // Opens the deployment window over the field.
    void openArmyMenu();
    // Puts the power bar on the screen.
    void openPowers();
    // A power's button, and a tap on the field, also lead the powers' tutorial on.
    void powerItemClick(int type);
    void battleClick(float x, float y);
    // Starts the powers' tutorial when the fight begins with a power on the bar.
    void startPowersTutorial();
    // Switches between normal and double speed, at once, and keeps the choice in the save file
    // for the battles to come.
    void toggleSpeed();
    // Opens the result window with its stars.
    void showResult(const BattleOutcome& outcome);
    // Goes to the screen (the base by default) through the loading screen, once.
    void leave(const std::string& next = "main");

    std::string levelPath_;
    int levelId_ = 0;
    LevelView* view_ = nullptr;
    std::unique_ptr<BattleSounds> sounds_;
    std::unique_ptr<ProfileBattleHost> host_;
    std::unique_ptr<SpriteViewFactory> views_;
    std::unique_ptr<LevelController> controller_;
    // Only with --physics-debug.
    std::unique_ptr<PhysicsDebugDraw> debugDraw_;
    LevelArmyMenuListener menuListener_{this};
    std::unique_ptr<LevelArmyMenuController> armyMenu_;
    // The deployment window's forecast; goes with the window.
    std::unique_ptr<BattleForecastController> forecast_;
    PowersView* powersView_ = nullptr;
    LevelWinView* resultWindow_ = nullptr;
    bool leaving_ = false;
    // Battle frames fought per screen frame: 1 or 2.
    int speed_ = 1;
};
