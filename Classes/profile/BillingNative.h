// The game's handle on the platform's store service, reached through the native bridge.
#pragma once

#include <memory>
#include <string>

namespace engine {
class NativeBridge;
}

// Starts purchases and asks prices of the store service; BillingManager owns it. The bridge it is
// made on must outlive it.
class BillingNative {
public:
    // Called once the store service is registered on `bridge`: makes the handle, listens for
    // purchase outcomes (delivered on the game thread to BillingManager::onItemPurchase) and hands
    // the handle to BillingManager. Without a store service, logs a line naming it and does
    // nothing else; false then.
    static bool buildNative(engine::NativeBridge& bridge);

    explicit BillingNative(engine::NativeBridge& bridge) : bridge_(bridge) {}

    // Starts a purchase; its outcome arrives later.
    void purchase(const std::string& productId);
    // The store's price text for display, or empty text.
    std::string getPriceText(const std::string& productId);

private:
    engine::NativeBridge& bridge_;
};
