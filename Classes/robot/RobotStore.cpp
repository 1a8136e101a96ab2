/*
 * Plays the store's side of the game's purchases: it loads products from a settings file, gives
 * price texts at once and queues purchases. call() reports no purchase result itself; the results
 * go out when the owner calls answer().
 */
#include "robot/RobotStore.h"

#include "engine/core/Plist.h"

// A null at any level leaves the product list empty; price texts are then empty and purchases are
// answered "false".
RobotStore::RobotStore(const std::string& settingsPath) {
    const engine::RefPtr<engine::Dictionary> settings = engine::plist::readFile(settingsPath);
    const engine::Dictionary* store = settings ? settings->dictionaryValue("store") : nullptr;
    const engine::Array* products = store ? store->arrayValue("products") : nullptr;
    if (!products)
        return;
    for (const engine::Value& item : *products) {
        if (const engine::Dictionary* product = item.asDictionary())
            products_.push_back({product->stringValue("id"), product->stringValue("price")});
    }
}

std::optional<std::string> RobotStore::call(std::string_view method,
                                            const std::vector<std::string>& arguments) {
    const std::string productId = arguments.empty() ? std::string() : arguments.front();
    // One entry per purchase: an id bought twice is queued, and later answered, twice.
    if (method == engine::store::kPurchase) {
        open_.push_back(productId);
        return std::string();
    }
    if (method == engine::store::kGetPriceText) {
        for (const Product& product : products_) {
            if (product.id == productId)
                return product.priceText;
        }
        return std::string();
    }
    // No value marks an unknown method, as distinct from the empty string of a known one.
    return std::nullopt;
}

void RobotStore::answer() {
    for (const std::string& productId : open_) {
        bool known = false;
        for (const Product& product : products_)
            known = known || product.id == productId;
        report(std::string(engine::store::kPurchaseResult), {productId, known ? "true" : "false"});
    }
    open_.clear();
}
