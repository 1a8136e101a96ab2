/*
 * Builds the title screen in its constructor, from the background up to the settings button, and
 * then works through callbacks. Play hands over to the loading screen, a back key goes through
 * BackKey to the installed opener, and each frame advances the progress bars. The opener is static
 * and outlives the layer, whereas the profile and progress managers are deleted with it, so later
 * code gets new ones from getInstance.
 */
#include "app/SplashScene.h"

#include "app/LoadScene.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "services/ResourceManager.h"
#include "services/ScreenSetup.h"
#include "services/SoundMenuItem.h"
#include "ui/BackKey.h"
#include "ui/SettingsButton.h"

namespace {

constexpr float kRussianLabelScale = 0.9f;
constexpr float kSettingsMargin = 5;
constexpr int kSettingsZOrder = 4;

// A static inside a function exists from its first use, so the opener can be installed before
// there is a title screen.
SplashScene::ConfirmationOpener& confirmationOpener() {
    static SplashScene::ConfirmationOpener opener;
    return opener;
}

// Looks the picture up by texture key; the loading screen works through the splash texture list
// before it switches here.
engine::Sprite* spriteOfKey(const char* key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

}  // namespace

SplashScene::SplashScene() {
    setKeyboardEnabled(true);
    ScreenSetup::apply();
    // Called for its effect: it brings the profile up again if an earlier title screen's
    // destructor deleted it.
    ProfileManager::getInstance();

    engine::Sprite* background = spriteOfKey(Resources::SPLASH_BACKGROUND);
    const engine::Size backgroundSize = background->getContentSize();
    background->setPosition(backgroundSize.width / 2, backgroundSize.height / 2);
    addChild(background);

    engine::Sprite* logo = spriteOfKey(Resources::SPLASH_LOGO);
    // The logo's centre sits two thirds of its height above the middle of the background. A logo
    // 150 high is centred 100 above it, which leaves its lower edge 25 above the middle.
    logo->setPosition(backgroundSize.width / 2,
                      backgroundSize.height / 2 + logo->getContentSize().height / 1.5f);
    addChild(logo, 1);

    SoundMenuItem* playButton = SoundMenuItem::create(
        spriteOfKey(Resources::SPLASH_PLAY_BTN), spriteOfKey(Resources::SPLASH_PLAY_BTN),
        [this](engine::MenuItem* sender) { play(sender); });
    playButton_ = playButton;
    const engine::Size buttonSize = playButton->getContentSize();
    engine::Menu* menu = engine::Menu::create(playButton);
    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // Lowered by half the button's height, so that the button's top edge lies on the middle of the
    // visible area.
    menu->setPosition(origin.x + visible.width / 2,
                      origin.y + visible.height / 2 - buttonSize.height / 2);
    addChild(menu, 2);

    const std::string text = ResourceManager::getInstance()->getString(Resources::STRING_PLAY);
    // The text is a sibling of the menu, not a part of the button. It copies the menu's position
    // and is drawn one z step above it, so moving the button means moving the label too.
    engine::Label* label = engine::Label::create(text, GameManager::getInstance()->getCurrentFont(),
                                                 buttonSize.width, engine::TextAlign::Center);
    label->setPosition(menu->getPosition());
    if (ResourceManager::getInstance()->getCurrentLeng() == ResourceManager::RUSSIAN)
        label->setScale(kRussianLabelScale);
    addChild(label, 3);

    // The settings, in the top-right corner, clear of the logo and of the play button.
    const engine::Vec2 corner(
        origin.x + visible.width - kSettingsMargin - SettingsButton::kSize / 2,
        origin.y + visible.height - kSettingsMargin - SettingsButton::kSize / 2);
    settings_ = engine::makeAutoreleased<SettingsButton>(this, corner, "splash", kSettingsZOrder);

    scheduleUpdate();
}

SplashScene::~SplashScene() {
    ProfileManager::DeleteInstance();
    ProgressesManager::DeleteInstance();
}

void SplashScene::play(void*) {
    // Not from under the settings window.
    if (settings_->getWindow())
        return;
    LoadScene::start()->setNextScene("main");
}

void SplashScene::backClickConfirm() {
    engine::Director::instance().end();
}

void SplashScene::onKeyReleased(int keyCode) {
    if (!BackKey::isBack(keyCode))
        return;
    // The function passed in is what happens when there is no window for the key to close. It
    // looks the opener up when it runs, so an opener removed in the meantime is not called. Both
    // lambdas capture this, so the question must not outlast the layer.
    BackKey::press([this] {
        if (confirmationOpener())
            confirmationOpener()(
                this,
                ResourceManager::getInstance()->getString(Resources::STRING_CONFIRM_LEAVE_GAME),
                playButton_->getWorldBoundingBox(), [this] { backClickConfirm(); });
    });
}

// Keeps timed work moving while the title is shown. Since getInstance is asked on every frame, no
// pointer to a deleted manager is kept.
void SplashScene::update(float) {
    ProgressesManager::getInstance()->update();
}

void SplashScene::setBackConfirmation(ConfirmationOpener opener) {
    confirmationOpener() = std::move(opener);
}
