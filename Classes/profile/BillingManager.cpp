/*
 * Follows purchases from their start to the store's answer. Starting one raises the product's open
 * count and calls the store; the answer lowers the count and goes to the stored callback. There is
 * a single callback for all products, so a later purchase that brings its own also receives the
 * answers to earlier ones still open.
 */
#include "profile/BillingManager.h"

#include "engine/core/Log.h"

namespace {
std::unique_ptr<BillingManager> instance;
}  // namespace

BillingManager* BillingManager::getInstance() {
    if (!instance)
        instance.reset(new BillingManager());
    return instance.get();
}

bool BillingManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    instance.reset();
    return existed;
}

void BillingManager::purchase(const std::string& productId, PurchaseCallback callback) {
    if (!bridge_) {
        if (callback)
            callback(false, productId);
        return;
    }
    callback_ = std::move(callback);
    purchase(productId);
}

void BillingManager::purchase(const std::string& productId) {
    if (!bridge_) {
        if (callback_)
            callback_(false, productId);
        return;
    }
    // Counted before the store is called, so that an outcome arriving during the call already
    // finds its purchase open.
    ++openPurchases_[productId];
    bridge_->purchase(productId);
}

void BillingManager::onItemPurchase(bool success, const std::string& productId) {
    const auto open = openPurchases_.find(productId);
    if (open == openPurchases_.end()) {
        engine::log("Purchase outcome for %s dropped: no purchase of it is open",
                    productId.c_str());
        return;
    }
    // The entry goes at 0 because isPurchaseOpen only tests whether the key is there. Two starts
    // of one product need two outcomes to close it.
    if (--open->second == 0)
        openPurchases_.erase(open);
    // A copy: the callback may start another purchase, which replaces the stored one.
    const PurchaseCallback callback = callback_;
    if (callback)
        callback(success, productId);
}

std::string BillingManager::getPriceText(const std::string& productId) {
    return bridge_ ? bridge_->getPriceText(productId) : std::string();
}
