/*
 * Opens the shop's windows (store, upgrade and information) and carries out what the player
 * chooses in them. The listener members pass clicks on to buy, upgrade, upgradeInstantly and
 * close. Store contents come from the model, which is updated before a window is filled or
 * refilled. Calls to windowShown and windowHidden tell the map when a window opens and closes, so
 * a path that leaves its window open must not call windowHidden.
 */
#include "buildings/ShopController.h"

#include "buildings/BuildingUpgrade.h"
#include "buildings/BuildingWindows.h"
#include "buildings/ShopInfoView.h"
#include "buildings/ShopItemView.h"
#include "buildings/ShopModel.h"
#include "buildings/ShopUpgradeView.h"
#include "buildings/ShopView.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "catalogue/Shop.h"
#include "engine/core/Log.h"
#include "profile/ProfileManager.h"
#include "profile/TrainingManager.h"
#include "services/ResourceManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/Toast.h"

namespace {

// The tutorial that walks a new player through the shop.
constexpr int kShopTutorial = 5;

bool shopTutorialRuns() {
    return TutorialManager::getInstance()->getNumberOfCurrentTutorial() == kShopTutorial;
}

}  // namespace

ShopController::ShopController(engine::Layer* layer)
    : model_(std::make_unique<ShopModel>()), layer_(layer) {}

ShopController::~ShopController() = default;

void ShopController::show() {
    // The window is filled straight from the model, so the model has to be current first.
    model_->update();
    openShopWindow();
    BuildingWindows::logEvent("Shop", "Use");
    if (shopTutorialRuns())
        TutorialManager::getInstance()->startTutorial(kShopTutorial, 3);
}

void ShopController::showOnlyPurchaseItems() {
    // With a shop window already open nothing changes, so purchaseOnly_ cannot switch under it.
    if (shopView_)
        return;
    // Remembered for reloadWindow, so that a purchase refills the window with the same narrow
    // choice; close resets it.
    purchaseOnly_ = true;
    model_->updatePurchaseOnly();
    openShopWindow();
}

void ShopController::openShopWindow() {
    shopView_ = engine::makeAutoreleased<ShopView>(layer_);
    shopView_->setItemsStore(model_->getStoreItems());
    shopView_->setItemsWareHouse(model_->getWareHouseItems());
    shopView_->setOnItemClickListener(&itemListener_);
    shopView_->setCloseClickListener(&closeListener_);
    windowShown();
}

void ShopController::showUpgrade() {
    const int level = ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::SHOP);
    auto* next = dynamic_cast<Shop*>(BuildingUpgrade::nextLevel(MapBuildConfig::SHOP));
    // Null when there is no further level or the record is not a Shop. Returning before
    // windowShown keeps the map from counting a window that was not opened.
    if (!next) {
        engine::log("Shop: no level after %d to upgrade to", level);
        return;
    }
    windowShown();
    upgradeView_ = engine::makeAutoreleased<ShopUpgradeView>(layer_, next);
    upgradeView_->setCloseClickListener(&closeListener_);
    upgradeView_->setOnUpgradeClickListener(&upgradeListener_);
    upgradeView_->setOnInstantClickListener(&instantListener_);
    BuildingWindows::logEvent("Shop", "Upgrade");
}

void ShopController::showInfo() {
    if (infoView_)
        return;
    infoView_ = engine::makeAutoreleased<ShopInfoView>(
        layer_, ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::SHOP));
    infoView_->setCloseClickListener(&closeListener_);
    windowShown();
    BuildingWindows::logEvent("Shop", "Info");
}

void ShopController::OnShopItemClickListener::onCLick(void* tile) {
    owner_->buy(tile);
}

void ShopController::OnCloseClickListener::onCLick(void*) {
    owner_->close();
}

void ShopController::UpgradeClickListener::onCLick(void* level) {
    // The pointer travels as void*, so the sender must pass exactly a Shop*; a pointer to a base
    // class would not convert back correctly. The same holds for the instant upgrade, and for
    // ShopItemView in buy.
    owner_->upgrade(*static_cast<Shop*>(level));
}

void ShopController::InstantClickListener::onCLick(void* level) {
    owner_->upgradeInstantly(*static_cast<Shop*>(level));
}

void ShopController::buy(void* tile) {
    if (!shopView_)
        return;
    ResourceManager* strings = ResourceManager::getInstance();
    const ShopItemModel& offer = *static_cast<ShopItemView*>(tile)->getModel();
    // A locked offer ends here with a message, before the model is asked to buy; the note, if
    // there is one, follows after a space.
    if (offer.getLock()) {
        const std::string& note = offer.getLockNote();
        Toast::show(layer_, strings->getString(Resources::STRING_SHOP_ITEM_LOCK) +
                                (note.empty() ? "" : " " + note));
        return;
    }
    // Copied before the purchase, so the choice made afterwards does not depend on the offer still
    // being there.
    const ShopItemModel::ShopItemType type = offer.getType();
    switch (model_->buyItem(offer)) {
        case ShopModel::BuyResult::BOUGHT:
            Toast::show(layer_, strings->getString(Resources::STRING_BOUGHT));
            if (shopTutorialRuns()) {
                TutorialManager::getInstance()->startTutorial(kShopTutorial, 5);
                // In the tutorial a purchase closes the shop by the same path as the close button.
                // The return matters, since the reload below it needs an open window.
                closeListener_.onCLick(nullptr);
                return;
            }
            // The warehouse is opened after a purchase, except when diamonds were changed into
            // gold.
            reloadWindow(type != ShopItemModel::GOLD_FOR_DIAMONDS);
            return;
        case ShopModel::BuyResult::NOT_ENOUGH:
            Toast::show(layer_, strings->getString(Resources::STRING_ERROR_RESOURCES));
            break;
        case ShopModel::BuyResult::STORE_PENDING:
            Toast::show(layer_, strings->getString(Resources::STRING_STORE_PURCHASE_PENDING));
            break;
        case ShopModel::BuyResult::UNAVAILABLE:
            Toast::show(layer_, strings->getString(Resources::STRING_SHOP_ITEM_UNAVAILABLE));
            break;
        case ShopModel::BuyResult::STORE_STARTED:
            break;
    }
    // The store's answer may have come at once (no store) and closed nothing: reload anyway.
    if (shopView_)
        reloadWindow(false);
}

void ShopController::reloadWindow(bool showWareHouse) {
    // The same mode as at opening: the full update would bring the other offers into a
    // purchase-only window.
    if (purchaseOnly_)
        model_->updatePurchaseOnly();
    else
        model_->update();
    shopView_->updateStore(model_->getStoreItems());
    shopView_->updateWareHouse(model_->getWareHouseItems());
    // Set once more after both lists have been refilled, so that the new tiles report their clicks
    // too.
    shopView_->setOnItemClickListener(&itemListener_);
    if (showWareHouse)
        shopView_->openWareHouse();
}

void ShopController::upgrade(const Shop& level) {
    // A level that is still locked leaves the window open and the map's count unchanged.
    if (!BuildingUpgrade::isUnlocked(level))
        return;
    // One training at a time for the shop: if one is running, a message is shown and nothing is
    // started. The window closes in either case.
    if (TrainingManager::getInstance()->getTrainingByBuildType(MapBuildConfig::SHOP)) {
        Toast::show(layer_, ResourceManager::getInstance()->getString(
                                Resources::STRING_TOAST_TRAINING_ALREADY_SET));
    } else {
        BuildingUpgrade::startTimed(MapBuildConfig::SHOP, level, layer_);
    }
    BuildingWindows::removeWindow(upgradeView_);
    windowHidden();
}

void ShopController::upgradeInstantly(const Shop& level) {
    // Refused for want of diamonds, the window stays open, and so the map still counts it.
    if (BuildingUpgrade::finishInstant(MapBuildConfig::SHOP, level, layer_) !=
        BuildingUpgrade::Result::DONE)
        return;
    BuildingWindows::removeWindow(upgradeView_);
    // Reached only when the upgrade is done, so the map is redrawn with the new level.
    redrawMap();
    windowHidden();
}

void ShopController::close() {
    // One listener serves the three windows, so this removes whichever is open without being told.
    // Clearing the flag lets the next full shop reload with its whole choice.
    purchaseOnly_ = false;
    BuildingWindows::removeWindow(shopView_);
    BuildingWindows::removeWindow(upgradeView_);
    BuildingWindows::removeWindow(infoView_);
    windowHidden();
}
