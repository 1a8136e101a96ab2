/*
 * Turns the loaders' reports into a percentage and the percentage into a change of scene. Setting
 * the next scene records the target, attaches a new listener and starts a loader; the listener
 * passes its reports to setProgress, and the per-frame update makes the switch once progress_
 * reaches 100.
 */
#include "app/LoadScene.h"

#include "app/SceneFactory.h"
#include "battle/BattleScene.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"
#include "services/ScreenSetup.h"

namespace {

constexpr const char* kTextureListSuffix = "_scene_images.plist";

}  // namespace

void LoadScene::UpdateResourceListener::update(int loaded, int total) {
    // Equal counts are handled apart: 0 of 0 gives 100 without a division by zero, and float
    // rounding cannot leave a finished load at 99, where update would wait for ever. Otherwise the
    // fraction is cut off, so 1 of 3 shows 33.
    const int percentage =
        loaded == total ? 100 : static_cast<int>((100.0f / static_cast<float>(total)) * loaded);
    scene_->setProgress(static_cast<float>(percentage));
}

LoadScene::LoadScene() {
    ScreenSetup::apply();
    engine::Sprite* background = engine::Sprite::create(Resources::LOADING_BACKGROUND);
    const engine::Size size = background->getContentSize();
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);

    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    label_ = engine::Label::create("0%", GameManager::getInstance()->getCurrentFont());
    label_->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    addChild(label_, 1);
    // Updates start before a target is known; progress_ is still 0 then, which keeps update from
    // switching.
    scheduleUpdate();
}

LoadScene* LoadScene::start() {
    engine::Scene* loading = SceneFactory::getScene("scene_load");
    engine::Director::instance().replaceScene(loading);
    // The cast relies on the factory placing the screen's layer at index 0.
    return static_cast<LoadScene*>(loading->getChildAt(0));
}

LoadScene::~LoadScene() {
    // Must come before listener_ is destroyed with the members, or ResourceManager could report to
    // a dead object.
    ResourceManager::getInstance()->removeListener(listener_.get());
}

void LoadScene::startListening() {
    // The old listener is detached first because the assignment below destroys it.
    if (listener_)
        ResourceManager::getInstance()->removeListener(listener_.get());
    listener_ = std::make_unique<UpdateResourceListener>(this);
}

void LoadScene::setNextScene(const char* name) {
    nextScene_ = name;
    startListening();
    // For "main" this gives "main_scene_images.plist".
    const std::string file = nextScene_ + kTextureListSuffix;
    ResourceManager* resources = ResourceManager::getInstance();
    if (nextScene_ == "levels_map") {
        resources->loadLevelsMap(file, listener_.get());
    } else if (nextScene_ == "main") {
        resources->loadMainResources(file, listener_.get());
    } else {
        resources->addTexturesConfig(file, listener_.get());
    }
}

void LoadScene::setNextSceneBattle(std::string levelPath, int levelId, std::string previousScene) {
    nextScene_ = "battle";
    levelPath_ = std::move(levelPath);
    levelId_ = levelId;
    previousScene_ = std::move(previousScene);
    startListening();
    ResourceManager::getInstance()->loadBattleConfigs(std::string("battle") + kTextureListSuffix,
                                                      levelPath_, listener_.get());
}

void LoadScene::setProgress(float percentage) {
    progress_ = percentage;
    label_->setString(std::to_string(static_cast<int>(percentage)) + "%");
}

void LoadScene::update(float) {
    if (progress_ < 100 || switched_)
        return;
    engine::Scene* next = SceneFactory::getScene(nextScene_.c_str());
    // A name the factory does not know leaves the loading screen up, and the next frame asks again
    // since switched_ is still false.
    if (!next)
        return;
    switched_ = true;
    unscheduleUpdate();
    // The target's members are read after this call, so the layer has to outlive it. The battle is
    // told its stage only once its scene has been handed to the director.
    engine::Director::instance().replaceScene(next);
    if (nextScene_ == "battle")
        static_cast<BattleScene*>(next->getChildAt(0))
            ->setLevel(levelPath_, levelId_, previousScene_);
}
