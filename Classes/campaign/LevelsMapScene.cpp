/*
 * Runs the campaign map screen: the constructor makes the controller on this layer, adds the back
 * button with its label, logs the visit and may start a tutorial. Each frame's update goes
 * straight to the controller. The button and the back key take separate routes that meet in
 * leave(), which loads the "main" scene once.
 */
#include "campaign/LevelsMapScene.h"

#include "campaign/LevelsMapController.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "services/Navigation.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/BackKey.h"

namespace {

constexpr float kBackMargin = 5;
constexpr int kBackZ = 10;
// Tutorial 4 is entered here at step 2, once tutorial 3 is complete and 4 is not.
constexpr int kStageTutorial = 4;
constexpr int kStageTutorialMapStep = 2;
constexpr int kBuildTutorial = 3;

engine::Sprite* spriteOfKey(const char* key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

}  // namespace

LevelsMapScene::LevelsMapScene() {
    setKeyboardEnabled(true);
    // Must exist before updates are scheduled, since update() uses controller_ without a null
    // test.
    controller_ = std::make_unique<LevelsMapController>(this);
    scheduleUpdate();

    backButton_ = SoundMenuItem::create(spriteOfKey(Resources::LEVELS_MAP_BACK_BTN),
                                        spriteOfKey(Resources::LEVELS_MAP_BACK_BTN),
                                        [this](engine::MenuItem*) { backClick(); });
    const engine::Size button = backButton_->getContentSize();
    engine::Menu* menu = engine::Menu::create(backButton_);
    const engine::Vec2 origin = engine::Director::instance().getVisibleOrigin();
    // The menu's position is the button's centre: a 60 by 40 button lands 35 right of and 25 above
    // the visible origin, leaving 5 free on both sides.
    menu->setPosition(origin.x + button.width / 2 + kBackMargin,
                      origin.y + button.height / 2 + kBackMargin);
    addChild(menu, kBackZ);
    backLabel_ =
        engine::Label::create(ResourceManager::getInstance()->getString(Resources::STRING_BACK),
                              GameManager::getInstance()->getCurrentFont());
    backLabel_->setScale(GameManager::FONT_SCALE_SMALL);
    // The label is a child of the layer, not of the button, so it copies the menu's position and
    // sits one z step higher to stay readable.
    backLabel_->setPosition(menu->getPosition());
    addChild(backLabel_, kBackZ + 1);

    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {"Map"});
    TutorialManager* tutorials = TutorialManager::getInstance();
    // The manager gets this layer before any tutorial is started on it.
    tutorials->setTutorialLayer(this);
    const ProfileManager* profile = ProfileManager::getInstance();
    if (profile->isCompliteTutorial(kBuildTutorial) && !profile->isCompliteTutorial(kStageTutorial))
        tutorials->startTutorial(kStageTutorial, kStageTutorialMapStep);
}

LevelsMapScene::~LevelsMapScene() {
    // The controller goes first: its models test their conditions against the current profile, and
    // its destructor takes views off this layer, which is still whole here.
    controller_.reset();
    ProfileManager::DeleteInstance();
    DictionaryCache::DeleteInstance();
}

void LevelsMapScene::update(float dt) {
    controller_->update(dt);
}

void LevelsMapScene::backClick() {
    if (TutorialManager::getInstance()->isNowTutorial())
        return;
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {"Back"});
    leave();
}

void LevelsMapScene::onKeyReleased(int keyCode) {
    if (BackKey::isBack(keyCode))
        BackKey::press([this] { leave(); });
}

void LevelsMapScene::leave() {
    if (leaving_)
        return;
    // Never reset, so a second press of the button or key while the next scene loads does nothing.
    leaving_ = true;
    Navigation::load("main");
}
