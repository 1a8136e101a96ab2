// The shop's way to sell diamonds for real money through the platform's store.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "profile/BillingNative.h"

// Singleton. Game thread only: purchase outcomes reach it on the game thread (BillingNative).
class BillingManager {
public:
    using PurchaseCallback = std::function<void(bool success, std::string productId)>;

    static BillingManager* getInstance();
    // Destroys the manager and its store handle; true if there was one.
    static bool DeleteInstance();

    // Takes the store handle (null forgets it).
    void setBillingNative(std::unique_ptr<BillingNative> bridge) { bridge_ = std::move(bridge); }

    // With a store: the callback replaces the stored one and the purchase starts; the outcome
    // arrives later through onItemPurchase. Without one: the callback is called at once with
    // (false, productId) and nothing is stored.
    void purchase(const std::string& productId, PurchaseCallback callback);
    // The same with the stored callback (without a store and without a callback, nothing).
    void purchase(const std::string& productId);
    // Hands a purchase's outcome to the stored callback, which stays stored. Each purchase started
    // is reported once: an outcome for a product with no purchase open (a second report of one
    // already reported) is logged and dropped, so it can never grant twice.
    void onItemPurchase(bool success, const std::string& productId);
    // The store's price text, or empty text without a store.
    std::string getPriceText(const std::string& productId);
    // Whether a purchase of the product was started and the store has not answered yet.
    bool isPurchaseOpen(const std::string& productId) const {
        return openPurchases_.count(productId) != 0;
    }

private:
    BillingManager() = default;

    PurchaseCallback callback_;
    std::unique_ptr<BillingNative> bridge_;
    // Purchases started and not yet reported, by product id.
    std::map<std::string, int> openPurchases_;
};
