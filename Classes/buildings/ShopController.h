// The controller of the shop: powers, gold and diamonds, and the warehouse.
#pragma once

#include <memory>

#include "buildings/MappesControllers.h"
#include "ui/IOnClickListener.h"

namespace engine {
class Layer;
}
class ShopModel;
class ShopView;
class ShopUpgradeView;
class ShopInfoView;
class Shop;

// Made by the base map on the base layer; opens the shop's windows on that layer and owns its
// model and listeners. The windows are nodes of the layer; the controller keeps borrowed pointers
// to them and forgets each when it removes it.
class ShopController : public MappesControllers {
public:
    explicit ShopController(engine::Layer* layer);
    ~ShopController() override;

    // The shop window with every offer in the store tab and the warehouse tab.
    void show() override;
    // The shop window with only the diamond and gold packs (the status bar's shop button); does
    // nothing while a shop window is open.
    void showOnlyPurchaseItems();
    // The upgrade window of the shop's next level.
    void showUpgrade() override;
    // The information window of the shop's current level; one at a time.
    void showInfo() override;

    // The open windows, or null (for tests and tutorials).
    ShopView* getShopView() const { return shopView_; }
    ShopUpgradeView* getUpgradeView() const { return upgradeView_; }
    ShopInfoView* getInfoView() const { return infoView_; }
    bool isPurchaseOnly() const { return purchaseOnly_; }

private:
    // A store tile was tapped: buys its offer.
    class OnShopItemClickListener : public IOnClickListener {
    public:
        explicit OnShopItemClickListener(ShopController* owner) : owner_(owner) {}
        void onCLick(void* tile) override;

    private:
        ShopController* owner_;
    };
    // Closes every shop window.
    class OnCloseClickListener : public IOnClickListener {
    public:
        explicit OnCloseClickListener(ShopController* owner) : owner_(owner) {}
        void onCLick(void* sender) override;

    private:
        ShopController* owner_;
    };
    // The upgrade window's timed upgrade; given the next level's Shop record.
    class UpgradeClickListener : public IOnClickListener {
    public:
        explicit UpgradeClickListener(ShopController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        ShopController* owner_;
    };
    // The upgrade window's instant upgrade for diamonds; given the next level's Shop record.
    class InstantClickListener : public IOnClickListener {
    public:
        explicit InstantClickListener(ShopController* owner) : owner_(owner) {}
        void onCLick(void* level) override;

    private:
        ShopController* owner_;
    };

    void openShopWindow();
    void buy(void* tile);
    // Reads the offers again, refreshes both tabs and, when asked, opens the warehouse.
    void reloadWindow(bool showWareHouse);
    void upgrade(const Shop& level);
    void upgradeInstantly(const Shop& level);
    void close();

    std::unique_ptr<ShopModel> model_;
    engine::Layer* layer_;
    ShopView* shopView_ = nullptr;
    OnShopItemClickListener itemListener_{this};
    OnCloseClickListener closeListener_{this};
    UpgradeClickListener upgradeListener_{this};
    InstantClickListener instantListener_{this};
    bool purchaseOnly_ = false;
    ShopUpgradeView* upgradeView_ = nullptr;
    ShopInfoView* infoView_ = nullptr;
};
