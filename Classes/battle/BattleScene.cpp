#include "battle/BattleScene.h"

#include "battle/BattleForecastController.h"
#include "battle/BattleSounds.h"
#include "battle/LevelArmyMenuController.h"
#include "battle/LevelArmyMenuView.h"
#include "battle/LevelController.h"
#include "battle/LevelView.h"
#include "battle/LevelWinView.h"
#include "battle/PhysicsDebugDraw.h"
#include "battle/ProfileBattleHost.h"
#include "battle/SpriteViewFactory.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/LevelConfig.h"
#include "engine/app/Application.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/native/NativeBridge.h"
#include "powers/PowersController.h"
#include "powers/PowersView.h"
#include "profile/ProfileManager.h"
#include "services/MusicManager.h"
#include "services/Navigation.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr const char* kReinforcementSound = "power_reinforcement";

}  // namespace

BattleScene::BattleScene()
    : sounds_(std::make_unique<BattleSounds>()), host_(std::make_unique<ProfileBattleHost>()) {
    TutorialManager* tutorials = TutorialManager::getInstance();
    // The tutorial layer is set before the tutorial starts, so that the tutorial has this scene to
    // work on.
    tutorials->setTutorialLayer(this);
    if (!ProfileManager::getInstance()->isCompliteTutorial(kDeploymentTutorial)) {
        tutorials->startTutorial(kDeploymentTutorial, kDeploymentTutorialStep);
    }
}

// The battle goes first: its units' bodies and views before the world, the factory and host.
BattleScene::~BattleScene() {
    controller_.reset();
    views_.reset();
    ProfileManager::forgetListeners();
    ProfileManager::DeleteInstance();
    DictionaryCache::DeleteInstance();
}

void BattleScene::setLevel(const std::string& levelPath, int levelId,
                           const std::string& previousScene) {
    levelPath_ = levelPath;
    levelId_ = levelId;

    // The field is the size of its background picture, centred on the screen.
    const LevelConfig stage(levelPath_);
    // The loading screen loads the background under its own path; a battle opened without it
    // reads the picture straight from its file.
    engine::Texture* background = ResourceManager::getInstance()->getTexture(stage.getBackground());
    if (!background) {
        background = engine::TextureCache::instance().addImage(stage.getBackground());
    }
    view_ = LevelView::create(this, background, {stage.getMapWidth(), stage.getMapHeight()});
    const engine::Size fieldSize = view_->getContentSize();

    views_ = std::make_unique<SpriteViewFactory>(view_, sounds_.get());
    controller_ =
        std::make_unique<LevelController>(levelPath_, levelId_, *host_, *views_, fieldSize);
    if (!controller_->isLoaded()) {
        controller_.reset();
        engine::log("No battle on stage %s: back to %s", levelPath_.c_str(), previousScene.c_str());
        leave(previousScene);
        return;
    }
    view_->setArmyMenuListener(&menuListener_);
    controller_->setLeaveListener([this] { leave(); });
    controller_->setResultListener([this](const BattleOutcome& outcome) { showResult(outcome); });
    view_->setOnClickListener([this](float x, float y) { battleClick(x, y); });
    view_->calculateZoom();
    speed_ = ProfileManager::getInstance()->getProfile()->getBattleSpeed();
    view_->showSpeed(speed_ == 2);
    view_->setSpeedListener([this] { toggleSpeed(); });
    view_->getUserProgressView()->setMax(controller_->getUserHealth().getMax());
    view_->getEnemyProgressView()->setMax(controller_->getEnemyHealth().getMax());
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {"Battle"});
    if (engine::Application::options().physicsDebug) {
        engine::DrawNode* overlay = engine::DrawNode::create();
        view_->addChild(overlay, 100000);
        debugDraw_ = std::make_unique<PhysicsDebugDraw>(overlay);
    }
    openPowers();
    openArmyMenu();
    scheduleUpdate();
}

LevelArmyMenuView* BattleScene::getArmyMenu() const {
    return armyMenu_ ? armyMenu_->getView() : nullptr;
}

void BattleScene::openArmyMenu() {
    const LevelModel& model = *controller_->getModel();
    // The menu comes first because the forecast borrows its view and adds a panel to it. Both get
    // the controller's own model, so the cells arranged here are the ones the battle starts with.
    armyMenu_ = std::make_unique<LevelArmyMenuController>(
        this, *model.getUserArmy(), *model.getEnemyArmy(), *model.getConfig());
    armyMenu_->setArmyMenuButtonListener(&menuListener_);
    forecast_ = std::make_unique<BattleForecastController>(model, *armyMenu_->getView());
}

void BattleScene::openPowers() {
    PowersController* powers = controller_->getPowers();
    powersView_ = PowersView::create(this, powers->getModel()->getPowers());
    // Clicks go from the bar to the powers controller, and its selection comes back to mark the
    // bar's item. The bar does not mark an item by itself on a click, so the controller decides
    // what is selected.
    powersView_->setOnItemClickListener([this](int type) { powerItemClick(type); });
    powers->setSelectionListener([this](int type) { powersView_->setItemEnable(type); });
}

void BattleScene::powerItemClick(int type) {
    TutorialManager* tutorials = TutorialManager::getInstance();
    // Step 1 of the powers tutorial waits for a press on a power, and step 2, in battleClick(),
    // for a tap on the field. The click itself is passed on whether or not a tutorial runs.
    if (tutorials->getNumberOfCurrentTutorial() == kPowersTutorial &&
        tutorials->getNumberOfCurrentStep() == 1) {
        tutorials->continueTutorial();
    }
    controller_->getPowers()->onPowerItemViewClick(type);
}

void BattleScene::battleClick(float x, float y) {
    TutorialManager* tutorials = TutorialManager::getInstance();
    if (tutorials->getNumberOfCurrentTutorial() == kPowersTutorial &&
        tutorials->getNumberOfCurrentStep() == 2) {
        tutorials->continueTutorial();
    }
    controller_->battleClick(x, y);
}

void BattleScene::startPowersTutorial() {
    const ProfileManager* profile = ProfileManager::getInstance();
    // The powers tutorial needs at least one power to point at, follows the shop tutorial, and
    // runs only until it has been completed.
    if (!controller_->getPowers()->getModel()->getPowers().empty() &&
        profile->isCompliteTutorial(kShopTutorial) &&
        !profile->isCompliteTutorial(kPowersTutorial)) {
        TutorialManager* tutorials = TutorialManager::getInstance();
        tutorials->startTutorial(kPowersTutorial, 1);
        // The first step points at the first power's button, wherever the bar put it.
        if (tutorials->getNumberOfCurrentTutorial() == kPowersTutorial &&
            !powersView_->getItems().empty()) {
            tutorials->setEreaseWithArrow(powersView_->getItems().front()->getButtonRect());
        }
    }
}

// The window goes on the next frame, not from inside its own button's callback.
void BattleScene::LevelArmyMenuListener::begin() {
    if (!ProfileManager::getInstance()->isCompliteTutorial(kDeploymentTutorial)) {
        TutorialManager::getInstance()->completeTutorial(kDeploymentTutorial);
    }
    // Only the controller changes state here: update() sees isStarted() on its next call and
    // removes the window. The powers tutorial follows begin(), once the deployment tutorial is
    // completed.
    scene_->controller_->begin();
    scene_->startPowersTutorial();
}

// Leaving is not allowed while the deployment tutorial runs.
void BattleScene::LevelArmyMenuListener::exit() {
    const TutorialManager* tutorials = TutorialManager::getInstance();
    if (tutorials->isNowTutorial() &&
        tutorials->getNumberOfCurrentTutorial() == kDeploymentTutorial) {
        return;
    }
    scene_->controller_->exit();
}

// The units' looping sounds hold still with the fight, and the music goes quiet under the menu.
void BattleScene::LevelArmyMenuListener::pause() {
    SoundManager::getInstance()->pauseAllEffects();
    MusicManager::getInstance()->setLowered(true);
    scene_->controller_->pause();
}

void BattleScene::LevelArmyMenuListener::resume() {
    SoundManager::getInstance()->unpauseAllEffects();
    MusicManager::getInstance()->setLowered(false);
    scene_->controller_->resume();
}

void BattleScene::update(float dt) {
    if (!controller_) {
        return;
    }
    if (armyMenu_ && controller_->isStarted()) {
        // The forecast goes before the menu because it holds a reference to the menu's view. Its
        // destructor joins the worker threads, so this line waits until their fights stop at their
        // next frame.
        forecast_.reset();
        armyMenu_.reset();
    }
    if (forecast_) {
        // Skipped once the battle has started, since the forecast was released just above.
        forecast_->update();
    }
    // Double speed is two fixed steps of the same frame time: the same fight, sooner.
    for (int step = 0; step < speed_; ++step) {
        controller_->update(dt);
    }
    // The back key pauses only a fight that runs.
    if (controller_->isRunning()) {
        // showResult() blocks the key again at the end of the fight, and this test does not lift
        // that block because the fight no longer runs.
        view_->setBackKeyBlocked(false);
    }
    if (debugDraw_) {
        debugDraw_->drawWorld(*controller_->getWorld());
    }
    LevelArmyProgressView* userBar = view_->getUserProgressView();
    // Reinforcements raise the army's maximum, and arrive with a bugle call.
    if (userBar->getMax() != controller_->getUserHealth().getMax()) {
        // Only the difference is added: a maximum that rises from 500 to 650 gives the bar 150
        // more.
        userBar->addHealth(controller_->getUserHealth().getMax() - userBar->getMax());
        SoundManager::getInstance()->playSound(kReinforcementSound);
    }
    // Set after the maximum has been brought up to date, so that the new health is measured
    // against the new length.
    userBar->setHealth(static_cast<float>(controller_->getUserHealth().getHealth()));
    view_->getEnemyProgressView()->setHealth(
        static_cast<float>(controller_->getEnemyHealth().getHealth()));
}

void BattleScene::toggleSpeed() {
    // A speed other than 2 becomes 2, so the button always switches between single and double.
    speed_ = speed_ == 2 ? 1 : 2;
    Profile* profile = ProfileManager::getInstance()->getProfile();
    profile->setBattleSpeed(speed_);
    // Saved at once, so the choice does not depend on how the battle ends; setLevel() reads it for
    // the next one.
    profile->saveToSd();
    view_->showSpeed(speed_ == 2);
}

void BattleScene::showResult(const BattleOutcome& outcome) {
    // The fight is over: a step that waits for a tap on it would never be answered.
    TutorialManager::getInstance()->leaveTutorial();
    view_->setBackKeyBlocked(true);
    resultWindow_ = LevelWinView::create(this);
    resultWindow_->setWinStarCount(outcome.stars);
    resultWindow_->setOutcome(outcome);
    resultWindow_->startAnimation();
    resultWindow_->setContinueCallback([this] { controller_->continueCallback(); });
}

void BattleScene::leave(const std::string& next) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // Leaving from the pause menu ends the pause of the sound: the next screen's music is heard
    // at its own loudness, and the battle's effects go with its loading.
    SoundManager::getInstance()->unpauseAllEffects();
    MusicManager::getInstance()->setLowered(false);
    Navigation::load(next);
}
