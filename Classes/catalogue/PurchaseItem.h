// One offer of the store: diamonds for real money or gold for diamonds.
#pragma once

#include <memory>
#include <string>

#include "catalogue/Condition.h"

// An entry of "game_purchase_items.plist".
class PurchaseItem {
public:
    enum TYPE {
        // Diamonds bought with real money through the platform store.
        STORE_DIAMONDS = 0,
        // Gold bought with diamonds.
        GOLD_FOR_DIAMONDS = 1,
    };

    PurchaseItem() = default;
    PurchaseItem(const PurchaseItem&) = delete;
    PurchaseItem& operator=(const PurchaseItem&) = delete;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The store's product id of a diamond pack.
    const std::string& getPurchaseId() const { return purchaseId_; }
    void setPurchaseId(std::string id) { purchaseId_ = std::move(id); }
    // When the offer may be bought, or null. The record owns it.
    Condition* getCondition() const { return condition_.get(); }
    void setCondition(std::unique_ptr<Condition> condition) { condition_ = std::move(condition); }
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    // How many diamonds or how much gold the offer gives.
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }

    // Diamonds paid for a gold pack; for a diamond pack the store's own price applies and this
    // is the price shown.
    float price = 0.0f;

private:
    std::string purchaseId_;
    std::string name_;
    std::unique_ptr<Condition> condition_;
    int id_ = 0;
    int type_ = STORE_DIAMONDS;
    int count_ = 0;
};
