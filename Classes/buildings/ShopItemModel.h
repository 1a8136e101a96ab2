// One offer of the shop's store tab, or one power of its warehouse tab.
#pragma once

#include <string>

// A plain record made by ShopModel from the catalogue and the profile.
class ShopItemModel {
public:
    enum ShopItemType {
        // A unit kind, bought with gold.
        UNIT = 0,
        // A battle power, bought with gold.
        POWER = 1,
        // Diamonds for real money through the store; credited when the store reports success.
        STORE_PURCHASE = 2,
        // Gold bought with diamonds.
        GOLD_FOR_DIAMONDS = 3,
    };

    ShopItemModel(ShopItemType type, int id, std::string name, float price)
        : type_(type), id_(id), name_(std::move(name)), price_(price) {}

    ShopItemType getType() const { return type_; }
    // The power's or unit kind's id, or the purchase item's id.
    int getId() const { return id_; }
    // Names the tile's picture and the offer's description ("<name>_info").
    const std::string& getName() const { return name_; }
    // Gold for units and powers, diamonds for gold, money (shown with "$") for diamonds.
    float getPrice() const { return price_; }
    // A locked offer cannot be bought: its condition does not hold for the profile.
    bool getLock() const { return lock_; }
    void setLock(bool lock) { lock_ = lock; }
    // What a locked offer still needs, one line each ("Requires shop level 2").
    const std::string& getLockNote() const { return lockNote_; }
    void setLockNote(std::string note) { lockNote_ = std::move(note); }
    // Powers owned, diamonds or gold given.
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    // The store's product id of a diamond pack.
    const std::string& getStoreId() const { return storeId_; }
    void setStoreId(std::string id) { storeId_ = std::move(id); }

private:
    ShopItemType type_;
    int id_;
    std::string name_;
    float price_;
    bool lock_ = true;
    std::string lockNote_;
    int count_ = 0;
    std::string storeId_;
};
