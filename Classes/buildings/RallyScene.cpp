/*
 * Runs the rally grid as a screen of its own, with a close button in the lower right corner that
 * ends the application. Backspace releases the controller and the singletons first and then shows
 * the base; the destructor covers the other ways out. Both paths share released_, so the release
 * happens once.
 */
#include "buildings/RallyScene.h"

#include "buildings/RallyController.h"
#include "catalogue/GameManager.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "services/Navigation.h"
#include "services/ScreenSetup.h"
#include "services/SoundMenuItem.h"
#include "ui/BackKey.h"

RallyScene::RallyScene() : rallyController_(std::make_unique<RallyController>(this)) {
    setKeyboardEnabled(true);
    ScreenSetup::apply();

    auto* close = SoundMenuItem::create(engine::Sprite::create(kCloseNormal),
                                        engine::Sprite::create(kCloseSelected),
                                        [this](engine::MenuItem*) { menuCloseCallback(); });
    engine::Menu* menu = engine::Menu::create(close);
    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size size = close->getContentSize();
    // The menu's position is the button's centre, so half its size keeps it inside the visible
    // area: 480 points wide with a 40-point button gives x = origin + 460.
    menu->setPosition(origin.x + visible.width - size.width / 2, origin.y + size.height / 2);
    addChild(menu, 1);
}

RallyScene::~RallyScene() {
    releaseScreen();
}

void RallyScene::releaseScreen() {
    if (released_)
        return;
    // After backspace the destructor still runs, when the base may already use new singletons; the
    // flag keeps that second call from destroying them.
    released_ = true;
    rallyController_.reset();
    GameManager::DeleteInstance();
    ProfileManager::DeleteInstance();
}

void RallyScene::menuCloseCallback() {
    engine::Director::instance().end();
}

void RallyScene::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyBackspace || released_)
        return;
    BackKey::press([this] {
        releaseScreen();
        Navigation::show("main");
    });
}
