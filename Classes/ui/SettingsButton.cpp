/*
 * A press runs open(), which refuses while something else holds the screen and otherwise creates
 * the window with two callbacks, one for a new language and one for its closing. A new language
 * leads to reload(), which raises a flag shared by the whole file and loads the scene again. The
 * next button built uses up that flag and opens the window by itself.
 */
#include "ui/SettingsButton.h"

#include "catalogue/Resources.h"
#include "engine/ui/Menu.h"
#include "services/Navigation.h"
#include "services/SoundMenuItem.h"
#include "ui/ConfirmationWindow.h"
#include "ui/IShowHideListener.h"
#include "ui/KeySprite.h"
#include "ui/SettingsWindow.h"
#include "ui/TutorialLock.h"

namespace {

// Set by a change of language: the screen built next opens the window again.
bool reopenOnNextScreen = false;

// Whether a window already stands over the screen (the level-up notice, say).
bool hasWindow(const engine::Layer& layer) {
    for (const auto& child : layer.getChildren()) {
        if (dynamic_cast<const WindowView*>(child.get()) != nullptr)
            return true;
    }
    return false;
}

}  // namespace

SettingsButton::SettingsButton(engine::Layer* layer, engine::Vec2 centre, std::string screen,
                               int zOrder)
    : parent_(layer), screen_(std::move(screen)) {
    button_ = KeySprite::fileButton(Resources::SETTINGS_BTN, [this] { open(); });
    const engine::Size size = button_->getContentSize();
    setContentSize(size);
    engine::Menu* menu = engine::Menu::create(button_);
    menu->setPosition(size.width / 2, size.height / 2);
    addChild(menu);
    // Placed by the lower left corner: a button 64 wide with its centre at 100 starts at 100 - 32
    // = 68.
    setPosition(centre.x - size.width / 2, centre.y - size.height / 2);
    parent_->addChild(this, zOrder);
    if (reopenOnNextScreen) {
        // Cleared before the call, so one change of language reopens the window once at most, even
        // if open() refuses.
        reopenOnNextScreen = false;
        open();
    }
}

void SettingsButton::open() {
    if (window_ || TutorialLock::isOn() || ConfirmationWindow::hasWindowOnScreen() ||
        hasWindow(*parent_) || (canOpen_ && !canOpen_()))
        return;
    window_ = engine::makeAutoreleased<SettingsWindow>(parent_, [this] { reload(); });
    window_->setOnClosed([this] {
        // Cleared before the listener hears of it, so getWindow() already gives null inside hide()
        // and a new press can open the window again.
        window_ = nullptr;
        if (windowListener_)
            windowListener_->hide();
    });
    if (windowListener_)
        windowListener_->show();
}

void SettingsButton::reload() {
    reopenOnNextScreen = true;
    Navigation::load(screen_);
}
