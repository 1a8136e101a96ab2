#include "battle/BattleScene.h"

#include "app/DictionaryCache.h"
#include "app/LoadScene.h"
#include "app/ResourceManager.h"
#include "app/SceneFactory.h"
#include "app/SoundManager.h"
#include "battle/BattleSounds.h"
#include "battle/LevelArmyMenuView.h"
#include "battle/LevelConfig.h"
#include "battle/LevelController.h"
#include "battle/LevelView.h"
#include "battle/LevelWinView.h"
#include "battle/PhysicsDebugDraw.h"
#include "battle/ProfileBattleHost.h"
#include "battle/SpriteViewFactory.h"
#include "catalogue/GameManager.h"
#include "engine/app/Application.h"
#include "engine/cache/TextureCache.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/ProfileManager.h"
#include "tutorial/TutorialManager.h"

BattleScene::BattleScene()
    : sounds_(std::make_unique<BattleSounds>()), host_(std::make_unique<ProfileBattleHost>()) {
    TutorialManager* tutorials = TutorialManager::getInstance();
    tutorials->setTutorialLayer(this);
    if (!ProfileManager::getInstance()->isCompliteTutorial(kDeploymentTutorial)) {
        tutorials->startTutorial(kDeploymentTutorial, kDeploymentTutorialStep);
    }
}

// The battle goes first: its units' bodies and views before the world, the factory and host.
BattleScene::~BattleScene() {
    controller_.reset();
    views_.reset();
    if (view_) {
        ProfileManager::getInstance()->setChangeBattleEnergyCallback({});
    }
    ProfileManager::DeleteInstance();
    DictionaryCache::DeleteInstance();
}

void BattleScene::setLevel(const std::string& levelPath, int levelId) {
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
    view_->setArmyMenuListener(&menuListener_);
    const engine::Size fieldSize = view_->getContentSize();

    views_ = std::make_unique<SpriteViewFactory>(view_, sounds_.get());
    controller_ =
        std::make_unique<LevelController>(levelPath_, levelId_, *host_, *views_, fieldSize);
    controller_->setLeaveListener([this] { leave(); });
    controller_->setResultListener([this](int stars) { showResult(stars); });
    view_->calculateZoom();
    view_->getUserProgressView()->setMax(controller_->getUserHealth().getMax());
    view_->getEnemyProgressView()->setMax(controller_->getEnemyHealth().getMax());
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {"Battle"});
    if (engine::Application::options().physicsDebug) {
        engine::DrawNode* overlay = engine::DrawNode::create();
        view_->addChild(overlay, 100000);
        debugDraw_ = std::make_unique<PhysicsDebugDraw>(overlay);
    }
    openArmyMenu();
    scheduleUpdate();
}

void BattleScene::openArmyMenu() {
    // The player's grid is as large as the rally point allows.
    int columns = 3;
    int rows = 3;
    const int rally = ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::RALLY);
    if (const Rally* level = GameManager::getInstance()->getRallyById(rally)) {
        columns = level->getGridX();
        rows = level->getGridY();
    }
    const LevelConfig* stage = controller_->getModel()->getConfig();
    armyMenu_ = engine::makeAutoreleased<LevelArmyMenuView>(
        controller_->getModel()->getUserArmy()->getUnits(),
        controller_->getModel()->getEnemyArmy()->getUnits(), columns, rows, stage->getGridWidth(),
        stage->getGridHeight());
    armyMenu_->setArmyMenuButtonListener(&menuListener_);
    addChild(armyMenu_, 10);
}

// The window goes on the next frame, not from inside its own button's callback.
void BattleScene::LevelArmyMenuListener::begin() {
    if (!ProfileManager::getInstance()->isCompliteTutorial(kDeploymentTutorial)) {
        TutorialManager::getInstance()->completeTutorial(kDeploymentTutorial);
    }
    scene_->controller_->begin();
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

void BattleScene::LevelArmyMenuListener::pause() {
    scene_->controller_->pause();
}

void BattleScene::LevelArmyMenuListener::resume() {
    scene_->controller_->resume();
}

void BattleScene::update(float dt) {
    if (!controller_) {
        return;
    }
    if (armyMenu_ && controller_->isStarted()) {
        armyMenu_->remove();
        armyMenu_ = nullptr;
    }
    controller_->update(dt);
    if (debugDraw_) {
        debugDraw_->drawWorld(*controller_->getWorld());
    }
    view_->getUserProgressView()->setHealth(
        static_cast<float>(controller_->getUserHealth().getHealth()));
    view_->getEnemyProgressView()->setHealth(
        static_cast<float>(controller_->getEnemyHealth().getHealth()));
}

void BattleScene::showResult(int stars) {
    view_->setBackKeyBlocked(true);
    resultWindow_ = LevelWinView::create(this);
    resultWindow_->setWinStarCount(stars);
    resultWindow_->startAnimation();
    resultWindow_->setContinueCallback([this] { controller_->continueCallback(); });
}

void BattleScene::leave() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    engine::Scene* loading = SceneFactory::getScene("scene_load");
    engine::Director::instance().replaceScene(loading);
    static_cast<LoadScene*>(loading->getChildAt(0))->setNextScene("main");
}
