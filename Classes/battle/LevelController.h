// Runs one battle: builds the world and the armies, steps the fight frame by frame, ends it
// when one army has no living unit and settles the outcome through the host.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <box2d/box2d.h>

#include "battle/ArmyHealthTally.h"
#include "battle/BattleField.h"
#include "battle/BattleOutcome.h"
#include "battle/BattleTimer.h"
#include "battle/IBattleHost.h"
#include "battle/LevelModel.h"
#include "powers/PowersController.h"

class IBattleViewFactory;
class IPowerStage;

// Frame order: the end check (from 3 s of fight on), the end timer, the world step, the enemy
// army, the player's army, the powers' effects. Nothing runs before begin() or while paused.
//
// A fight ends when an army has no living unit, or in a stalemate: when neither army has had a
// living unit that can hurt the other (both down to medics, say) for kStalemateDelay battle
// seconds, time enough for a reinforcement or a power to change it, when no soldier of either
// army has lost health for kUnhurtLimit battle seconds (shells that keep missing, soldiers that
// cannot reach each other), or, whatever else goes on (healers keeping pace with the blows),
// when the fight has lasted kTimeLimit battle seconds. A stalemate is a loss: the enemy holds
// the field.
class LevelController {
public:
    // Battle seconds before the first end check.
    static constexpr float kStartDelay = 3.0f;
    // Seconds from the end of the fight to the result.
    static constexpr float kResultDelay = 1.0f;
    // Battle seconds a fight in which neither army can hurt the other goes on before it ends.
    static constexpr float kStalemateDelay = 10.0f;
    // Battle seconds without a soldier losing health after which the fight is over.
    static constexpr float kUnhurtLimit = 60.0f;
    // Battle seconds after which a fight that no army has won is over: the bound on every battle.
    static constexpr float kTimeLimit = 180.0f;

    // What ended the fight.
    enum class ENDING { NOT_ENDED, ARMY_DESTROYED, HARMLESS, UNHURT, TIME_UP };

    // `number` is the stage number reported to analytics. `viewSize` is the battle view's size
    // (its background); without one the view is the stage's map. The host and the factory must
    // outlive the controller. A stage whose file or enemy army cannot be read gives no battle:
    // the controller logs the file and holds no model, and begin() does nothing.
    LevelController(const std::string& levelPath, int number, IBattleHost& host,
                    IBattleViewFactory& views, std::optional<engine::Size> viewSize = {});
    // The same battle on a stage and enemy army already read (owned by the battle, the army
    // borrowed for the construction): reads no file and touches no cache, so a battle built
    // this way may run on any one thread.
    LevelController(std::unique_ptr<LevelConfig> config, engine::Dictionary& enemyArmy, int number,
                    IBattleHost& host, IBattleViewFactory& views,
                    std::optional<engine::Size> viewSize = {});
    ~LevelController();
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    void update(float dt);

    // The commands of the deployment window and the pause menu.
    // Lays out both armies from their grid cells, creates their bodies and starts the fight.
    void begin();
    void pause();
    // Continues a paused fight; a battle not yet begun stays in deployment.
    void resume();
    // A tap on the field at (x, y), field points: the selected power is used there while the
    // fight runs, and the selection is cleared in any case.
    void battleClick(float x, float y);
    // Leaves the battle (the leave listener).
    void exit();
    // The result window's continue button (the leave listener).
    void continueCallback();

    // 0 to 3 stars by the share of health the player's army kept; a win earns at least one,
    // however little health was kept.
    int getStarsCount() const;
    // Over 67 percent gives 3 stars, 34 to 67 gives 2, any other non-zero share 1, none 0.
    static int starsForPercent(int percent);
    bool isBattleEnd() const { return ended_; }
    ENDING getEnding() const { return ending_; }
    bool isRunning() const { return running_; }
    bool isStarted() const { return started_; }
    // Battle seconds fought.
    float getElapsed() const { return elapsed_; }
    // True when the battle ended with the player's army alive and the enemy's destroyed.
    bool isWin() const { return won_; }
    // Opens the result: stops the armies and removes the player's dead soldiers from the profile.
    void showEndAnimation();
    bool isResultShown() const { return resultShown_; }

    // False when the stage or its enemy army could not be read.
    bool isLoaded() const { return model_ != nullptr; }
    // The file that could not be read (the stage's path or the army's name); empty when loaded.
    const std::string& getUnreadableFile() const { return unreadableFile_; }
    // Null when not loaded.
    LevelModel* getModel() const { return model_.get(); }
    PowersController* getPowers() const { return powers_.get(); }
    b2World* getWorld() const { return world_.get(); }
    const ArmyHealthTally& getUserHealth() const { return userHealth_; }
    const ArmyHealthTally& getEnemyHealth() const { return enemyHealth_; }

    // What the battle's end did to the player: settled when the fight ends, the soldiers lost
    // counted when the result opens.
    const BattleOutcome& getOutcome() const { return outcome_; }

    // Called with the outcome when the result opens (the result window).
    void setResultListener(std::function<void(const BattleOutcome&)> listener) {
        resultListener_ = std::move(listener);
    }
    // Called when the player leaves the battle for the base.
    void setLeaveListener(std::function<void()> listener) { leaveListener_ = std::move(listener); }

private:
    // Builds the world, the armies and the powers.
    void build(std::unique_ptr<LevelConfig> config, engine::Dictionary& enemyArmy,
               std::optional<engine::Size> viewSize);
    // Charges the cost and pays the rewards, once.
    void settle();
    // What ends the fight now: an army destroyed, or a stalemate that has lasted; NOT_ENDED
    // while it goes on.
    ENDING decision() const;
    // Told of every health change an army reports: a loss restarts the unhurt time.
    void noteHealthChange(int delta);

    IBattleHost& host_;
    IBattleViewFactory& views_;
    int number_;
    std::string unreadableFile_;
    float elapsed_ = 0;
    bool running_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool won_ = false;
    ENDING ending_ = ENDING::NOT_ENDED;
    bool resultShown_ = false;
    // Battle seconds since either army last had a unit that could hurt the other.
    float harmlessFor_ = 0;
    // Battle seconds since a soldier of either army last lost health.
    float unhurtFor_ = 0;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<LevelModel> model_;
    BattleTimer endTimer_;
    ArmyHealthTally userHealth_;
    ArmyHealthTally enemyHealth_;
    // What the powers act on; it outlives their effects.
    std::unique_ptr<IPowerStage> powerStage_;
    std::unique_ptr<PowersController> powers_;
    BattleOutcome outcome_;
    std::function<void(const BattleOutcome&)> resultListener_;
    std::function<void()> leaveListener_;
};
