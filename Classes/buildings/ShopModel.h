// The shop's offers and the warehouse's powers, read from the catalogue and the profile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/ShopItemModel.h"

// Owns its offers; update() and updatePurchaseOnly() discard them and read them again, so an
// offer handed out lives until the next reload. Game thread only.
class ShopModel {
public:
    using Items = std::vector<std::unique_ptr<ShopItemModel>>;

    enum class BuyResult {
        // Paid and received.
        BOUGHT,
        // A store purchase began; its diamonds come with the store's answer (onItemCallback).
        STORE_STARTED,
        // Too little gold or too few diamonds; nothing changed.
        NOT_ENOUGH,
        // A purchase of that store product is still waiting for the store's answer.
        STORE_PENDING,
        // The catalogue or the store does not know the offer (logged); nothing changed.
        UNAVAILABLE,
    };

    // Store tab: the powers sold in the shop, then the purchase items; warehouse: the powers.
    void update();
    // Store tab: the purchase items only; warehouse: the powers.
    void updatePurchaseOnly();
    const Items& getStoreItems() const { return store_; }
    const Items& getWareHouseItems() const { return wareHouse_; }

    // Buys an offer of the store tab, checking the price against gold or diamonds. Locks are the
    // caller's to check.
    BuyResult buyItem(const ShopItemModel& offer);

    // The store's answer about a diamond pack, whenever it arrives and whatever screen shows:
    // on success the pack's diamonds (from the catalogue, by product id) go to the profile once;
    // a failure, or a product id no diamond pack has, is logged and credits nothing. Holds on
    // to no shop, so it is the callback the store keeps.
    static void onItemCallback(bool success, const std::string& storeId);

private:
    void loadPowers(Items& list) const;
    void loadPurchases(Items& list) const;
    BuyResult startStorePurchase(const ShopItemModel& offer) const;

    Items store_;
    Items wareHouse_;
};
