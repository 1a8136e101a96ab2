/*
 * Builds the shop window with two tab views of equal size in the same place and shows one at a
 * time. The warehouse view's visibility is the only record of the active tab: isWareHouseOpen
 * reads it, and switchTo changes it together with the title, the button pictures and the button
 * depths. The tab buttons and openWareHouse all end in switchTo, while item lists go straight to
 * the view they belong to.
 */
#include "buildings/ShopView.h"

#include "buildings/ShopStoreView.h"
#include "buildings/WareHouseView.h"
#include "catalogue/Resources.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "ui/KeySprite.h"

namespace {

// The tab views lie between the two button depths, so the active tab's button is drawn over them
// and the idle one behind.
constexpr int kTabsZ = 3;
constexpr int kActiveTabZ = 100;
constexpr int kIdleTabZ = 1;
constexpr float kTabsGap = 22.5f;

// Shows the tab's "on" or "off" picture in both states of the button.
void showTabPicture(SoundMenuItem* tab, const char* key) {
    tab->setNormalImage(KeySprite::of(key));
    tab->setSelectedImage(KeySprite::of(key));
}

}  // namespace

ShopView::ShopView(engine::Layer* layer) : WindowView(layer) {
    setBackgroundImage(Resources::SHOP_BACKGROUND);
    setTitleBackgroundImage(Resources::SHOP_TITLE);
    setCloseImage(Resources::SHOP_CLOSE_BTN);
    setTitle(ResourceManager::getInstance()->getString(Resources::STRING_SHOP));
    // Offers cost gold and diamonds: the status bar's counters stay in view above the window.
    keepBelowStatusBar();

    const engine::Size size = getContentSize();
    const float plate = getTitleBackground()->getContentSize().height;
    // Half of the title plate and the gap come off the height: a window 600 high with a plate of
    // 80 leaves 600 - 40 - 22.5 = 537.5.
    const engine::Size tabSize{size.width, size.height - plate / 2 - kTabsGap};
    store_ = engine::makeAutoreleased<ShopStoreView>(tabSize);
    addChild(store_, kTabsZ);
    wareHouse_ = engine::makeAutoreleased<WareHouseView>(tabSize);
    // This start state must agree with the pictures and depths given to the buttons below, since
    // switchTo skips a tab it takes for active.
    wareHouse_->setVisible(false);
    addChild(wareHouse_, kTabsZ);

    storeTab_ = KeySprite::button(Resources::SHOP_TAB_STORE_ON, [this] { clickShopTab(); });
    wareHouseTab_ =
        KeySprite::button(Resources::SHOP_TAB_WAREHOUSE_OFF, [this] { clickWarehouseTab(); });
    const float storeWidth = storeTab_->getContentSize().width;
    storeMenu_ = engine::Menu::create(storeTab_);
    // With a button width of 200 in a window 800 wide the centres fall at 497 and 303, so two such
    // buttons overlap by 6 points.
    storeMenu_->setPosition(size.width / 2 + storeWidth / 2 - 3, -7);
    addChild(storeMenu_, kActiveTabZ);
    wareHouseMenu_ = engine::Menu::create(wareHouseTab_);
    wareHouseMenu_->setPosition(size.width / 2 - storeWidth / 2 + 3, -8);
    addChild(wareHouseMenu_, kIdleTabZ);
}

void ShopView::setItemsStore(const ShopModel::Items& items) {
    store_->setItems(items);
}

void ShopView::setItemsWareHouse(const ShopModel::Items& items) {
    wareHouse_->setItems(items);
}

void ShopView::updateStore(const ShopModel::Items& items) {
    store_->update(items);
}

void ShopView::updateWareHouse(const ShopModel::Items& items) {
    wareHouse_->update(items);
}

void ShopView::setOnItemClickListener(IOnClickListener* listener) {
    store_->setOnItemClickListener(listener);
}

bool ShopView::isWareHouseOpen() const {
    return wareHouse_ && wareHouse_->isVisible();
}

void ShopView::openWareHouse() {
    switchTo(true);
}

void ShopView::clickShopTab() {
    switchTo(false);
}

void ShopView::clickWarehouseTab() {
    switchTo(true);
}

void ShopView::switchTo(bool wareHouse) {
    // A null store_ means the window has been removed; a tap on the active tab changes nothing.
    if (!store_ || isWareHouseOpen() == wareHouse)
        return;
    wareHouse_->setVisible(wareHouse);
    store_->setVisible(!wareHouse);
    setTitle(ResourceManager::getInstance()->getString(wareHouse ? Resources::STRING_WAREHOUSE
                                                                 : Resources::STRING_SHOP));
    showTabPicture(storeTab_,
                   wareHouse ? Resources::SHOP_TAB_STORE_OFF : Resources::SHOP_TAB_STORE_ON);
    showTabPicture(wareHouseTab_, wareHouse ? Resources::SHOP_TAB_WAREHOUSE_ON
                                            : Resources::SHOP_TAB_WAREHOUSE_OFF);
    storeMenu_->setZOrder(wareHouse ? kIdleTabZ : kActiveTabZ);
    wareHouseMenu_->setZOrder(wareHouse ? kActiveTabZ : kIdleTabZ);
}

void ShopView::remove() {
    // Nulled before the base class takes the window down, so a late tab click stops at switchTo's
    // first test.
    store_ = nullptr;
    wareHouse_ = nullptr;
    storeTab_ = nullptr;
    wareHouseTab_ = nullptr;
    storeMenu_ = nullptr;
    wareHouseMenu_ = nullptr;
    WindowView::remove();
}
