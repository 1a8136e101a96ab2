/*
 * Drives a battle from loading through fighting to its settled result. Construction builds the
 * world, the model and the powers, begin() places the armies, and update() then advances the
 * clocks, checks for an end and steps the simulation. Health changes come back through listeners
 * on the armies, which feed both the tallies and the time since the last injury. Once an end is
 * found, settle() books coins and rewards at once, while the simulation runs on until the end
 * timer opens the result. The host receives all lasting changes to the player's profile.
 */
#include "battle/LevelController.h"

#include <algorithm>

#include "battle/BattlePowerStage.h"
#include "battle/PhysicsWorld.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

LevelController::LevelController(const std::string& levelPath, int number, IBattleHost& host,
                                 IBattleViewFactory& views, std::optional<engine::Size> viewSize)
    : host_(host), views_(views), number_(number), endTimer_(kResultDelay) {
    endTimer_.setAction([this] { showEndAnimation(); });

    auto config = std::make_unique<LevelConfig>(levelPath);
    if (!config->getDictionary()) {
        engine::log("Stage %s not read: no battle", levelPath.c_str());
        unreadableFile_ = levelPath;
        // Leaves the model null, which is what begin() and battleClick() test; running_ also stays
        // false, so update() returns at once.
        return;
    }
    const std::string& armyName = config->getArmyPath();
    // The reference is held here so that the dictionary lives through build(), which takes it by
    // plain reference.
    const engine::RefPtr<engine::Dictionary> enemyArmy = config->getArmyDict();
    if (!enemyArmy) {
        // A stage that names no army is itself the file at fault.
        unreadableFile_ = armyName.empty() ? levelPath : armyName;
        engine::log("Enemy army %s of stage %s not read: no battle", unreadableFile_.c_str(),
                    levelPath.c_str());
        return;
    }
    build(std::move(config), *enemyArmy, viewSize);
}

LevelController::LevelController(std::unique_ptr<LevelConfig> config, engine::Dictionary& enemyArmy,
                                 int number, IBattleHost& host, IBattleViewFactory& views,
                                 std::optional<engine::Size> viewSize)
    : host_(host), views_(views), number_(number), endTimer_(kResultDelay) {
    endTimer_.setAction([this] { showEndAnimation(); });
    build(std::move(config), enemyArmy, viewSize);
}

void LevelController::build(std::unique_ptr<LevelConfig> config, engine::Dictionary& enemyArmy,
                            std::optional<engine::Size> viewSize) {
    BattleField field = BattleField::ofMap(config->getMapWidth(), config->getMapHeight());
    if (viewSize) {
        field.width = viewSize->width;
        field.height = viewSize->height;
    }

    world_ = PhysicsWorld::create();

    const engine::RefPtr<engine::Dictionary> playerArmy = host_.getArmyConfig();
    // release() hands the stage record to the model, which owns it from here, so config must not
    // be used afterwards.
    model_ = std::make_unique<LevelModel>(config.release(), playerArmy.get(), &enemyArmy, field,
                                          world_.get(), views_);

    userHealth_.setMax(engine::truncatedInt(model_->getUserArmy()->getMaxHealth()));
    // The listeners capture this and live in the armies, which the controller owns through the
    // model, so the controller must stay at one address; copying is deleted.
    model_->getUserArmy()->setUnitHealthListener([this](int delta) {
        userHealth_.update(delta);
        noteHealthChange(delta);
    });
    enemyHealth_.setMax(engine::truncatedInt(model_->getEnemyArmy()->getMaxHealth()));
    model_->getEnemyArmy()->setUnitHealthListener([this](int delta) {
        enemyHealth_.update(delta);
        noteHealthChange(delta);
    });

    // Built after the model and the tally because it keeps working on both of them.
    powerStage_ = std::make_unique<BattlePowerStage>(*model_, views_, userHealth_);
    powers_ = std::make_unique<PowersController>(host_);
    host_.setEnergy(100);
}

// The powers' and the model's bodies go before the world.
LevelController::~LevelController() {
    // Box2D bodies belong to their world and must not be touched once it is gone, so whatever may
    // still destroy bodies is released first.
    powers_.reset();
    model_.reset();
    world_.reset();
}

void LevelController::begin() {
    // A second call does nothing, so a running battle is never laid out again or logged as started
    // twice.
    if (started_ || !model_) {
        return;
    }
    model_->getEnemyArmy()->reposition();
    model_->getUserArmy()->reposition();
    started_ = true;
    running_ = true;
    host_.logEvent("StartBattle",
                   {{"number", std::to_string(number_)},
                    {"your", std::to_string(model_->getUserArmy()->getUnits().size())},
                    {"enemy", std::to_string(model_->getEnemyArmy()->getUnits().size())}});
}

void LevelController::update(float dt) {
    if (!running_) {
        return;
    }
    elapsed_ += dt;
    if (!ended_) {
        const bool harmless =
            !model_->getUserArmy()->canHurt() && !model_->getEnemyArmy()->canHurt();
        // The time must be unbroken: as soon as one army can hurt the other again, the count
        // returns to zero.
        harmlessFor_ = harmless ? harmlessFor_ + dt : 0;
        // Grows on each undecided frame and is cleared by noteHealthChange() when a step below
        // costs a soldier health.
        unhurtFor_ += dt;
    }
    // The check sees the state left by the previous frame. On the deciding frame it returns before
    // the world step, so the end timer first advances on the next frame.
    if (elapsed_ >= kStartDelay && !ended_) {
        ending_ = decision();
        if (ending_ != ENDING::NOT_ENDED) {
            settle();
            return;
        }
    }
    if (ended_) {
        endTimer_.update(dt);
    }
    PhysicsWorld::step(*world_, dt);
    model_->update(dt);
    powers_->update(dt);
}

void LevelController::battleClick(float x, float y) {
    if (!model_) {
        return;
    }
    // Before the fight, while it is paused and once it is decided a tap only clears the choice.
    if (!running_ || ended_) {
        // Clearing the choice first means the call below finds no power selected, so the tap
        // cannot spend one.
        powers_->getModel()->setCurrent(Power::NONE);
    }
    powers_->usePower(*powerStage_, x, y);
}

// The order matters when several limits are reached together. If the last enemy falls just as 180
// seconds are up, the answer is ARMY_DESTROYED, not TIME_UP.
LevelController::ENDING LevelController::decision() const {
    if (!model_->getEnemyArmy()->isLive() || !model_->getUserArmy()->isLive()) {
        return ENDING::ARMY_DESTROYED;
    }
    if (harmlessFor_ >= kStalemateDelay) {
        return ENDING::HARMLESS;
    }
    if (unhurtFor_ >= kUnhurtLimit) {
        return ENDING::UNHURT;
    }
    if (elapsed_ >= kTimeLimit) {
        return ENDING::TIME_UP;
    }
    return ENDING::NOT_ENDED;
}

void LevelController::noteHealthChange(int delta) {
    // Healing has a positive delta and does not restart the time, so two armies that merely heal
    // still reach the limit.
    if (delta < 0) {
        unhurtFor_ = 0;
    }
}

void LevelController::settle() {
    ended_ = true;
    // Set before the stars are counted, since getStarsCount() reads it. If both armies are dead
    // the battle is not won.
    won_ = model_->getUserArmy()->isLive() && !model_->getEnemyArmy()->isLive();
    if (model_->getEnemyArmy()->isLive()) {
        // A loss to a living enemy empties the player's tally even when soldiers survive, as in a
        // stalemate, so the stars come out as 0.
        userHealth_.setHealth(0);
    } else {
        enemyHealth_.setHealth(0);
    }
    const int cost = model_->getNeededCoins();
    outcome_.won = won_;
    outcome_.stars = getStarsCount();
    outcome_.coinsCharged = -host_.addCoins(-cost);
    if (won_) {
        // Winning the last stage of group 2 passes group 3 to the host.
        if (model_->isLast()) {
            host_.addLevelGroup(model_->getGroupId() + 1);
        }
        host_.addLevel(model_->getId(), getStarsCount());
        outcome_.diamondsWon = host_.addExp(model_->getRewardExp());
        outcome_.experienceWon = model_->getRewardExp();
        outcome_.goldWon = host_.addCoins(model_->getRewardGold());
        outcome_.coinsCharged -= host_.addCoins(-cost);
    }
    host_.logEvent("FinishBattle", {{"number", std::to_string(number_)},
                                    {"your", won_ ? "1" : "0"},
                                    {"", won_ ? "Win" : "Loose"}});
}

int LevelController::getStarsCount() const {
    const int stars = starsForPercent(userHealth_.getPercent());
    // A win with a tally of 0 percent still gives max(0, 1) = 1 star.
    return won_ ? std::max(stars, 1) : stars;
}

int LevelController::starsForPercent(int percent) {
    if (percent > 67) {
        return 3;
    }
    if (percent >= 34) {
        return 2;
    }
    return percent != 0 ? 1 : 0;
}

void LevelController::showEndAnimation() {
    // The result is handled once, however often the timer or a caller asks; a second pass would
    // count the dead again and remove them twice.
    if (resultShown_) {
        return;
    }
    resultShown_ = true;
    // Counted before the listener runs, because the listener is given the outcome with this number
    // in it.
    for (const UnitInfo* dead : model_->getUserArmy()->getDieUnits()) {
        outcome_.soldiersLost += dead->getPostId() >= 0 ? 1 : 0;
    }
    if (resultListener_) {
        resultListener_(outcome_);
    }
    model_->getEnemyArmy()->endBattle();
    model_->getUserArmy()->endBattle();
    // The aeroplanes and flags still out leave the field, and their sounds stop.
    powers_->getEffects().clear();
    for (const UnitInfo* dead : model_->getUserArmy()->getDieUnits()) {
        // Reinforcements brought by a power (post id -1) are not the player's soldiers.
        if (dead->getPostId() >= 0) {
            host_.removeUnit(dead->getId(), dead->getPostId());
        }
    }
    // Saved after the removals so that the stored profile no longer holds the dead.
    host_.saveProfile();
    running_ = false;
}

void LevelController::pause() {
    running_ = false;
}

void LevelController::resume() {
    // A pause during the delay before the result can still be resumed, but once the result is
    // shown nothing sets the battle running again.
    if (started_ && !resultShown_) {
        running_ = true;
    }
}

// Takes the same way out as continueCallback(), with an event logged first. It does not call
// settle(), so leaving in mid-fight books no cost or reward here.
void LevelController::exit() {
    host_.logEvent("Exit", {});
    if (leaveListener_) {
        leaveListener_();
    }
}

void LevelController::continueCallback() {
    if (leaveListener_) {
        leaveListener_();
    }
}
