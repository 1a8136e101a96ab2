/*
 * Hangs a row of three buttons above a building and passes each tap, through call(), to the
 * listener set for that button, with the building view as argument. The constructor builds the row
 * dimmed and attaches it; the setters then light the buttons that have something to do. Outside
 * touches and the back key go to the close listener with this view, and the view does not remove
 * itself: whoever listens has to call remove().
 */
#include "base/BuildMenuView.h"

#include <algorithm>

#include "base/MenuRect.h"
#include "buildings/IMapMenuItem.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "engine/ui/Menu.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/IOnClickListener.h"
#include "ui/KeySprite.h"

BuildMenuView::BuildMenuView(IMapMenuItem* layer) : parent_(layer) {
    setTouchEnabled(true);
    setTouchMode(engine::InputHandler::Mode::OneByOne);
    infoButton_ = KeySprite::button(Resources::BUILD_MENU_INFO_BTN, [this] { info(this); });
    upgradeButton_ =
        KeySprite::button(Resources::BUILD_MENU_UPGRADE_BTN, [this] { upgrade(this); });
    contentButton_ =
        KeySprite::button(Resources::BUILD_MENU_CONTENT_BTN, [this] { content(this); });
    // Opacity only shows the state; what disables a button is the null listener that call() checks
    // for.
    for (SoundMenuItem* button : {infoButton_, upgradeButton_, contentButton_})
        button->setOpacity(kDimmed);

    const engine::Size infoSize = infoButton_->getContentSize();
    const engine::Size upgradeSize = upgradeButton_->getContentSize();
    const engine::Size contentSize = contentButton_->getContentSize();
    infoButton_->setPosition(0, 0);
    upgradeButton_->setPosition(infoSize.width + kButtonGap, 0);
    contentButton_->setPosition(infoSize.width + kButtonGap + upgradeSize.width + kButtonGap, 0);
    menu_ = engine::Menu::create(infoButton_, upgradeButton_, contentButton_);
    setContentSize({infoSize.width + upgradeSize.width + contentSize.width + 2 * kButtonGap,
                    std::max({infoSize.height, upgradeSize.height, contentSize.height})});

    const engine::Size building = parent_->getContentSize();
    setPosition(building.width / 2, 0);
    // With buttons 60 wide and a gap of 10 they stand at 0, 70 and 140 in the menu; menuX is then
    // -70, which brings the middle one to the building's centre line. For a mine the row moves 20
    // to the right.
    float menuX = -(infoSize.width / 2 + upgradeSize.width / 2 + kButtonGap);
    if (parent_->getType() == MapBuildConfig::MINE)
        menuX += upgradeSize.width / 3;
    menu_->setPosition(menuX, building.height + upgradeSize.height / 1.5f);
    addChild(menu_);
    parent_->addChild(this, kZOrder);
}

void BuildMenuView::setUpgradeClickListener(IOnClickListener* listener) {
    // The button is lit whatever the pointer is, so call this only when the action is available.
    upgradeListener_ = listener;
    upgradeButton_->setOpacity(kLit);
}

void BuildMenuView::setInformationClickListener(IOnClickListener* listener) {
    informationListener_ = listener;
    infoButton_->setOpacity(kLit);
}

void BuildMenuView::setContentClickListener(IOnClickListener* listener) {
    contentListener_ = listener;
    contentButton_->setOpacity(kLit);
}

void BuildMenuView::remove() {
    // The button pointers do not own their nodes, so the getters and the rectangles must not be
    // used after this.
    removeAllChildren();
    removeFromParent();
}

engine::Rect BuildMenuView::getRectOfUpgrade() const {
    return MenuRect::ofItem(upgradeButton_);
}

engine::Rect BuildMenuView::getRectOfInfo() const {
    return MenuRect::ofItem(infoButton_);
}

engine::Rect BuildMenuView::getRectOfContent() const {
    return MenuRect::ofItem(contentButton_);
}

void BuildMenuView::call(IOnClickListener* listener) {
    if (listener != nullptr) {
        engine::RefPtr<BuildMenuView> keep(this);
        listener->onCLick(parent_);
    }
}

void BuildMenuView::upgrade(void*) {
    call(upgradeListener_);
}

void BuildMenuView::info(void*) {
    call(informationListener_);
}

void BuildMenuView::content(void*) {
    call(contentListener_);
}

bool BuildMenuView::onBackKey() {
    // False reports the key as unused. The window and tutorial checks of onTouchBegan are not made
    // for the key.
    if (closeListener_ == nullptr)
        return false;
    engine::RefPtr<BuildMenuView> keep(this);
    closeListener_->onCLick(this);
    return true;
}

bool BuildMenuView::onTouchBegan(engine::Touch*) {
    // A running tutorial blocks this too, so a stray tap cannot close the menu while a step needs
    // it.
    if (closeListener_ != nullptr && !ConfirmationWindow::hasWindowOnScreen() &&
        !TutorialManager::getInstance()->isNowTutorial()) {
        engine::RefPtr<BuildMenuView> keep(this);
        closeListener_->onCLick(this);
    }
    return false;
}
