/*
 * Connects the platform's store service with the billing manager: outcomes come in through a
 * listener, while purchases and price questions go out as bridge calls. The handle is passed on
 * only after the service was found and the listener set, so a purchase made through it can already
 * be answered.
 */
#include "profile/BillingNative.h"

#include "engine/core/Log.h"
#include "engine/native/NativeBridge.h"
#include "profile/BillingManager.h"

bool BillingNative::buildNative(engine::NativeBridge& bridge) {
    namespace store = engine::store;
    if (!bridge.service(store::kService)) {
        engine::log("Store service %.*s not found", static_cast<int>(store::kService.size()),
                    store::kService.data());
        return false;
    }
    // The bridge runs this on the game thread, whatever thread the store reported from.
    bridge.listen(
        store::kService, store::kPurchaseResult, [](const std::vector<std::string>& outcome) {
            // An outcome is the product id followed by the result. Only the exact text "true"
            // means success, so "TRUE" counts as a failure, and a shorter list is ignored.
            if (outcome.size() < 2)
                return;
            BillingManager::getInstance()->onItemPurchase(outcome[1] == "true", outcome[0]);
        });
    engine::log("JniNativeCallListener created.");
    BillingManager::getInstance()->setBillingNative(std::make_unique<BillingNative>(bridge));
    return true;
}

void BillingNative::purchase(const std::string& productId) {
    bridge_.call(engine::store::kService, engine::store::kPurchase, {productId});
}

std::string BillingNative::getPriceText(const std::string& productId) {
    return bridge_.call(engine::store::kService, engine::store::kGetPriceText, {productId});
}
