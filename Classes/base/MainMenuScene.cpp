/*
 * Runs the base screen: it creates the managers and the MainController, adds the battle and
 * settings buttons, and starts a tutorial that is due. Every frame it advances the running jobs,
 * then the map and status bar, and then announces a new level if one is pending. Battle, settings
 * and the question about leaving all check the map's isModalOpen(), so they do not start over an
 * open window. The destructor takes the managers down in a fixed order, ahead of the controller.
 */
#include "base/MainMenuScene.h"

#include <string>

#include "base/BaseAnalytics.h"
#include "base/BuildMenuController.h"
#include "base/LevelUpView.h"
#include "base/MainController.h"
#include "base/MapController.h"
#include "base/ShowShopView.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/TrainingManager.h"
#include "services/Navigation.h"
#include "services/ResourceManager.h"
#include "services/ScreenSetup.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/BackKey.h"
#include "ui/ConfirmationWindow.h"
#include "ui/KeySprite.h"
#include "ui/LabelFit.h"
#include "ui/RunningLayer.h"
#include "ui/SettingsButton.h"
#include "ui/Toast.h"

namespace {

constexpr const char* kBattleButton = "mainmenu/attack.png";

}  // namespace

MainMenuScene::MainMenuScene() {
    // Called only so that the manager exists; the destructor deletes it.
    TrainingManager::getInstance();
    setKeyboardEnabled(true);
    ScreenSetup::apply();
    ProfileManager::getInstance();
    mainController_ = std::make_unique<MainController>(this);
    createBattleButton();
    scheduleUpdate();
    BaseAnalytics::logEvent("Buildings");
    // Set before startTutorials(), so a tutorial started there already has its layer.
    TutorialManager::getInstance()->setTutorialLayer(this);
    startTutorials();
    createSettingsButton();
}

MainMenuScene::~MainMenuScene() {
    // The training manager works on the profile's lists: it goes first.
    TrainingManager::DeleteInstance();
    ProfileManager::DeleteInstance();
    ProgressesManager::DeleteInstance();
    // Goes after the profile, as MainController requires. Its destructor still calls
    // ProfileManager::forgetListeners(), which is static and needs no instance.
    mainController_.reset();
}

void MainMenuScene::createBattleButton() {
    SoundMenuItem* button = KeySprite::fileButton(kBattleButton, [this] { battle(this); });
    const engine::Size size = button->getContentSize();
    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    battleMenu_ = engine::Menu::create(button);
    battleMenu_->setPosition(origin.x + visible.width - size.width / 2 - kBattleMargin,
                             origin.y + size.height / 2 + kBattleMargin);
    addChild(battleMenu_, kBattleZOrder);

    engine::Label* label = engine::Label::create(
        ResourceManager::getInstance()->getString(Resources::STRING_TO_BATTLE),
        GameManager::getInstance()->getCurrentFont());
    // The label keeps to the plate right of the crosshair, however long it is in the language.
    const float room = size.width - kBattleCrosshairRoom - 2 * kBattleLabelPadding;
    fitLabelScale(*label, GameManager::FONT_SCALE_MIDDLE, room);
    // Half the crosshair's room to the right is the middle of the rest of the plate: in that
    // example the rest runs from 60 to 200, and its centre, 130, is 30 past the button's own.
    label->setPosition(battleMenu_->getPositionX() + kBattleCrosshairRoom / 2,
                       battleMenu_->getPositionY());
    addChild(label, kBattleZOrder);
}

void MainMenuScene::createSettingsButton() {
    // Under the shop button, in the status bar's column at the top right.
    const ShowShopView* shop = mainController_->getMapController()->getShowShopView();
    // The shop view's x is taken as its left edge, hence the added half width, while the settings
    // button is placed by its centre.
    const engine::Vec2 centre(shop->getPositionX() + shop->getContentSize().width / 2,
                              shop->getPositionY() - kSettingsGap - SettingsButton::kSize / 2);
    settingsButton_ = engine::makeAutoreleased<SettingsButton>(this, centre, "main", kBattleZOrder);
    MapController* map = mainController_->getMapController();
    settingsButton_->setOpenCheck([map] { return !map->isModalOpen(); });
    settingsButton_->setWindowListener(map->getShowHideListener());
}

void MainMenuScene::startTutorials() {
    ProfileManager* profile = ProfileManager::getInstance();
    TutorialManager* tutorials = TutorialManager::getInstance();
    if (!profile->isCompliteTutorial(1))
        tutorials->startTutorial(1, 1);
    // Tutorial 5 waits for tutorial 4; until that is complete, entering the base does not start
    // it.
    if (!profile->isCompliteTutorial(5) && profile->isCompliteTutorial(4))
        tutorials->startTutorial(5, 1);
}

void MainMenuScene::update(float dt) {
    // Jobs advance before the views, so the map and status bar work with this frame's state.
    ProgressesManager::getInstance()->update();
    mainController_->update(dt);
    ProfileManager* profile = ProfileManager::getInstance();
    // True means the current level has been announced already, which is the usual case.
    if (profile->isLevelNotify())
        return;
    engine::Layer* layer = RunningLayer::get();
    // The level stays unannounced here, so the next frame tries again.
    if (layer == nullptr)
        return;
    engine::makeAutoreleased<LevelUpView>(layer, profile->getProfile()->getLevel());
    // Marked only once the window exists. The window takes the level as it is now, so two rises
    // between frames give one window with the higher level.
    profile->levelNotify();
}

void MainMenuScene::battle(void*) {
    if (mainController_->getMapController()->isModalOpen())
        return;
    TutorialManager* tutorials = TutorialManager::getInstance();
    // During a tutorial the button works in just one place, step 1 of tutorial 4; in other steps
    // the tap is ignored.
    if (tutorials->isNowTutorial() &&
        !(tutorials->getNumberOfCurrentTutorial() == 4 && tutorials->getNumberOfCurrentStep() == 1))
        return;
    const std::size_t units = ProfileManager::getInstance()->getGrid().size();
    // Logged before the empty check, so attempts without units are counted as well, with 0.
    BaseAnalytics::logEvent("To Battle", {{"", std::to_string(units)}});
    if (units == 0) {
        Toast::show(this,
                    ResourceManager::getInstance()->getString(Resources::STRING_RALLY_UNITS_ERROR));
        return;
    }
    Navigation::load("levels_map");
}

void MainMenuScene::onKeyReleased(int keyCode) {
    if (BackKey::isBack(keyCode))
        BackKey::press([this] { askToLeave(); });
}

void MainMenuScene::askToLeave() {
    MapController* map = mainController_->getMapController();
    // Every building window closes on the back key before this; a frozen map means one is
    // still up, and the question must not open over it and free the map when it goes.
    if (map->isModalOpen())
        return;
    // The question freezes the map as a building window does, so nothing opens below it.
    IShowHideListener* freeze = map->getShowHideListener();
    // Frozen before the question appears and freed by its close callback; the confirm callback
    // goes on to end the game instead.
    freeze->show();
    ConfirmationWindow* question = ConfirmationWindow::create(this);
    question->setQuestion(
        ResourceManager::getInstance()->getString(Resources::STRING_CONFIRM_LEAVE_GAME));
    // Child 0 is the battle button, the menu's only item; its rectangle is the area the question
    // must not cover.
    question->keepClearOf(battleMenu_->getChildAt(0)->getWorldBoundingBox());
    question->setOnConfirmClickListener([this] { backClickConfirm(); });
    question->setOnCloseClickListener([freeze] { freeze->hide(); });
}

void MainMenuScene::backClickConfirm() {
    menuCloseCallback(nullptr);
}

void MainMenuScene::menuCloseCallback(void*) {
    ProfileManager* profile = ProfileManager::getInstance();
    // Logged before end(), while the profile can still be read.
    BaseAnalytics::logEvent("ExitGame",
                            {{"level", std::to_string(profile->getProfile()->getLevel())},
                             {"gold", std::to_string(profile->getCoins())},
                             {"diamonds", std::to_string(profile->getDiamonds())},
                             {"units", std::to_string(profile->getUnits().size())}});
    engine::Director::instance().end();
}
