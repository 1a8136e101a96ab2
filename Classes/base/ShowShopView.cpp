/*
 * Places a shop button in the corner of the visible area and opens the purchase offers when
 * nothing blocks the press. Until setShopController() is given a shop, a press does nothing.
 */
#include "base/ShowShopView.h"

#include "buildings/ShopController.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/KeySprite.h"

namespace {

constexpr float kMargin = 5;

}  // namespace

ShowShopView::ShowShopView(engine::Layer* layer) : parent_(layer) {
    button_ = KeySprite::button(Resources::SHOW_SHOP_VIEW_BTN, [this] { click(this); });
    engine::Menu* menu = engine::Menu::create(button_);
    const engine::Size button = button_->getContentSize();
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    setContentSize(button);
    menu->setPosition(button.width / 2, button.height / 2);
    addChild(menu);
    // With 800 by 480 visible and a button of 60 by 50, the layer stands at (735, 425), 5 points
    // from both edges.
    setPosition(visible.width - button.width - kMargin, visible.height - button.height - kMargin);
    parent_->addChild(this, kZOrder);
}

void ShowShopView::click(void*) {
    // The window check is tested before it is called, because calling an empty std::function
    // throws; with none set, no window is assumed.
    if (TutorialManager::getInstance()->isNowTutorial() ||
        ConfirmationWindow::hasWindowOnScreen() || shopController_ == nullptr ||
        (windowOpen_ && windowOpen_()))
        return;
    shopController_->showOnlyPurchaseItems();
}

void ShowShopView::remove() {
    removeAllChildren();
    removeFromParent();
}
