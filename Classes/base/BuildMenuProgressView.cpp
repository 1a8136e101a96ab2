/*
 * Puts two buttons beside a running bar and turns input into listener calls. Button taps go
 * through call() to the matching listener with the building view; a touch elsewhere, the back key
 * and the end of the bar go to the close listener with this view. A listener may drop the menu, so
 * the view holds a reference to itself around each call. The constructor already attaches the view
 * to the building, so the listeners are set on a menu that is in place.
 */
#include "base/BuildMenuProgressView.h"

#include <algorithm>
#include <string>

#include "base/MenuRect.h"
#include "buildings/IMapMenuItem.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/IOnClickListener.h"
#include "ui/KeySprite.h"
#include "ui/ProgressBar.h"

namespace {

// The room between the menu and the bar when the menu stands left of it.
constexpr float kLeftGap = 8;

}  // namespace

BuildMenuProgressView::BuildMenuProgressView(IMapMenuItem* layer, ProgressBar* bar)
    : parent_(layer), bar_(bar) {
    setTouchEnabled(true);
    setTouchMode(engine::InputHandler::Mode::OneByOne);
    endButton_ = KeySprite::button(Resources::BUILD_MENU_END_BTN, [this] { end(this); });
    instantButton_ =
        KeySprite::button(Resources::BUILD_MENU_INSTANT_BTN, [this] { instant(this); });
    const engine::Size endSize = endButton_->getContentSize();
    const engine::Size instantSize = instantButton_->getContentSize();
    endButton_->setPosition(0, 0);
    // The gap is a third of the instant button's width: with buttons 90 and 60 wide it stands at
    // 90 + 20 = 110, and the content width is 170.
    instantButton_->setPosition(endSize.width + instantSize.width / 3, 0);
    engine::Menu* menu = engine::Menu::create(endButton_, instantButton_);
    setContentSize({endSize.width + instantSize.width / 3 + instantSize.width,
                    std::max(endSize.height, instantSize.height)});

    const engine::Rect barBox = bar_->getBoundingBox();
    setPosition(barBox.maxX(), barBox.minY() + barBox.size.height / 2);
    menu->setPosition(endSize.width / 1.5f, 0);
    addChild(menu);

    priceLabel_ = engine::Label::create(std::to_string(bar_->getNeededDaemonds()),
                                        GameManager::getInstance()->getCurrentFont());
    priceLabel_->setScale(GameManager::FONT_SCALE_SMALL);
    priceLabel_->setPosition(instantSize.width * 3 / 4, instantSize.height / 2);
    instantButton_->addChild(priceLabel_, 1);

    scheduleUpdate();
    parent_->addChild(this, kZOrder);
    // Right of the bar, unless the buttons would leave the screen there: then left of it.
    const engine::Director& director = engine::Director::instance();
    const float screenRight = director.getVisibleOrigin().x + director.getVisibleSize().width;
    // Measured only after addChild, because world coordinates depend on the parents above this
    // node.
    const engine::Rect instantBox = instantButton_->getWorldBoundingBox();
    if (instantBox.maxX() > screenRight) {
        // The footprint runs from this view's origin to the instant button's right edge. If it is
        // 170 and the bar starts at 200, x becomes 200 - 170 - 8 = 22.
        const float footprint = instantBox.maxX() - convertToWorldSpace({0, 0}).x;
        setPosition(barBox.minX() - footprint - kLeftGap, getPositionY());
    }
}

void BuildMenuProgressView::remove() {
    // With bar_ empty, an update() that still arrives returns at its first check.
    bar_ = nullptr;
    removeAllChildren();
    removeFromParent();
}

engine::Rect BuildMenuProgressView::getRectOfEnd() const {
    return MenuRect::ofItem(endButton_);
}

engine::Rect BuildMenuProgressView::getRectOfInstant() const {
    return MenuRect::ofItem(instantButton_);
}

void BuildMenuProgressView::call(IOnClickListener* listener) {
    if (listener != nullptr) {
        // Without this reference a listener that removes the menu could destroy it while this
        // method is still running.
        engine::RefPtr<BuildMenuProgressView> keep(this);
        listener->onCLick(parent_);
    }
}

void BuildMenuProgressView::end(void*) {
    call(endListener_);
}

void BuildMenuProgressView::instant(void*) {
    call(instantListener_);
}

void BuildMenuProgressView::update(float) {
    if (!bar_ || !bar_->isEnd())
        return;
    // Cleared before the call, so the end of the bar is handled once even if the listener leaves
    // the menu attached.
    bar_ = nullptr;
    engine::RefPtr<BuildMenuProgressView> keep(this);
    if (closeListener_ != nullptr)
        closeListener_->onCLick(this);
    else
        remove();
}

bool BuildMenuProgressView::onBackKey() {
    if (closeListener_ == nullptr)
        return false;
    engine::RefPtr<BuildMenuProgressView> keep(this);
    closeListener_->onCLick(this);
    return true;
}

bool BuildMenuProgressView::onTouchBegan(engine::Touch*) {
    if (closeListener_ != nullptr && !ConfirmationWindow::hasWindowOnScreen() &&
        !TutorialManager::getInstance()->isNowTutorial()) {
        engine::RefPtr<BuildMenuProgressView> keep(this);
        closeListener_->onCLick(this);
    }
    // False leaves the touch unclaimed, so the tap that closes the menu can still reach what lies
    // below.
    return false;
}
