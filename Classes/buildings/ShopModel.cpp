/*
 * Turns the catalogue and the profile into the offers the shop shows, and carries out purchases.
 * Both reloads empty the two lists and refill them through loadPowers and loadPurchases, which
 * lock each offer by its condition. buyItem settles offers priced in gold or diamonds on the spot,
 * but hands diamond packs to the billing manager, whose answer arrives later in onItemCallback. A
 * purchase does not touch the offers already made, so their counts and locks stay as read until
 * the next reload.
 */
#include "buildings/ShopModel.h"

#include "buildings/BuildingWindows.h"
#include "catalogue/GameManager.h"
#include "catalogue/PowersManager.h"
#include "catalogue/Resources.h"
#include "engine/core/Log.h"
#include "profile/BillingManager.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "ui/RunningLayer.h"
#include "ui/Toast.h"

namespace {

// Locks the offer when its condition does not hold, noting what it still needs.
void lockBy(ShopItemModel& offer, const Condition* condition) {
    const Profile* profile = ProfileManager::getInstance()->getProfile();
    // An offer without a condition is open. The lock is set in both cases because a new offer
    // starts out locked.
    offer.setLock(condition != nullptr && !condition->accept(profile));
    if (!offer.getLock())
        return;
    std::string note;
    // The break goes before every need but the first, so two needs make two lines with no empty
    // line at either end.
    for (const std::string& need : condition->getUnmetNeeds(profile))
        note += (note.empty() ? "" : "\n") + need;
    offer.setLockNote(note);
}

// The store's answers come whatever screen shows: its layer is the running scene's first child.
void toastOnRunningScene(const char* stringKey) {
    // With no running layer the message is dropped.
    if (engine::Layer* layer = RunningLayer::get())
        Toast::show(layer, ResourceManager::getInstance()->getString(stringKey));
}

}  // namespace

void ShopModel::update() {
    // Clearing destroys the old offers, so a tile that still points to one must not use it after
    // this.
    store_.clear();
    wareHouse_.clear();
    loadPowers(store_);
    loadPurchases(store_);
    // The powers are read a second time because each tab owns its own records, even for the same
    // power.
    loadPowers(wareHouse_);
}

void ShopModel::updatePurchaseOnly() {
    store_.clear();
    wareHouse_.clear();
    loadPurchases(store_);
    loadPowers(wareHouse_);
}

void ShopModel::loadPowers(Items& list) const {
    for (const Power* power : PowersManager::getInstance()->getShopPowers()) {
        auto offer = std::make_unique<ShopItemModel>(ShopItemModel::POWER, power->getId(),
                                                     power->getName(), power->price);
        lockBy(*offer, power->getCondition());
        offer->setCount(ProfileManager::getInstance()->countPower(power->getPowerType()));
        list.push_back(std::move(offer));
    }
}

void ShopModel::loadPurchases(Items& list) const {
    for (const auto& item : GameManager::getInstance()->getPurchaseItems()) {
        const auto type = item->getType() == PurchaseItem::GOLD_FOR_DIAMONDS
                              ? ShopItemModel::GOLD_FOR_DIAMONDS
                              : ShopItemModel::STORE_PURCHASE;
        auto offer =
            std::make_unique<ShopItemModel>(type, item->getId(), item->getName(), item->price);
        lockBy(*offer, item->getCondition());
        offer->setCount(item->getCount());
        offer->setStoreId(item->getPurchaseId());
        list.push_back(std::move(offer));
    }
}

ShopModel::BuyResult ShopModel::buyItem(const ShopItemModel& offer) {
    ProfileManager* profile = ProfileManager::getInstance();
    switch (offer.getType()) {
        case ShopItemModel::STORE_PURCHASE:
            // Returns past the event log below, as nothing has been paid yet; onItemCallback logs
            // the event when it credits the pack.
            return startStorePurchase(offer);
        case ShopItemModel::GOLD_FOR_DIAMONDS:
            // An exact balance is enough: with 50 diamonds a price of 50 passes, while 51 is
            // refused before anything changes.
            if (offer.getPrice() > static_cast<float>(profile->getDiamonds()))
                return BuyResult::NOT_ENOUGH;
            profile->addCoins(offer.getCount());
            profile->addDiamonds(-static_cast<int>(offer.getPrice()));
            break;
        case ShopItemModel::UNIT:
            if (offer.getPrice() > static_cast<float>(profile->getCoins()))
                return BuyResult::NOT_ENOUGH;
            profile->buyUnit(offer.getId(), offer.getName(), offer.getPrice());
            break;
        case ShopItemModel::POWER: {
            // Looked up again because the offer holds only the id, while buyPower also needs the
            // power type.
            const Power* power = PowersManager::getInstance()->getPowerById(offer.getId());
            if (!power) {
                engine::log("Shop: power %d is not in the catalogue; nothing bought",
                            offer.getId());
                return BuyResult::UNAVAILABLE;
            }
            if (offer.getPrice() > static_cast<float>(profile->getCoins()))
                return BuyResult::NOT_ENOUGH;
            profile->buyPower(power->getId(), power->getPowerType(), offer.getPrice());
            break;
        }
        default:
            return BuyResult::UNAVAILABLE;
    }
    // Reached only by purchases settled above; refusals and store purchases have already returned.
    BuildingWindows::logEvent("Shop", offer.getName());
    return BuyResult::BOUGHT;
}

ShopModel::BuyResult ShopModel::startStorePurchase(const ShopItemModel& offer) const {
    BillingManager* billing = BillingManager::getInstance();
    const std::string& storeId = offer.getStoreId();
    // One purchase per product at a time: a second tap before the store answers ends here and
    // starts nothing.
    if (billing->isPurchaseOpen(storeId)) {
        engine::log("Shop: a purchase of %s is still waiting for the store", storeId.c_str());
        return BuyResult::STORE_PENDING;
    }
    billing->purchase(storeId, &ShopModel::onItemCallback);
    return BuyResult::STORE_STARTED;
}

void ShopModel::onItemCallback(bool success, const std::string& storeId) {
    if (!success) {
        engine::log("PURCHASE failed %s", storeId.c_str());
        toastOnRunningScene(Resources::STRING_STORE_PURCHASE_FAILED);
        return;
    }
    engine::log("PURCHASE Succesful %s", storeId.c_str());
    for (const auto& item : GameManager::getInstance()->getPurchaseItems()) {
        // The type is tested as well as the product id, so a gold offer is never credited as
        // diamonds.
        if (item->getType() != PurchaseItem::STORE_DIAMONDS || item->getPurchaseId() != storeId)
            continue;
        ProfileManager::getInstance()->addDiamonds(item->getCount());
        BuildingWindows::logEvent("Shop", item->getName());
        // Stopping at the first match means one answer credits one pack, even if two packs shared
        // a product id.
        return;
    }
    engine::log("PURCHASE %s matches no diamond pack; nothing credited", storeId.c_str());
}
