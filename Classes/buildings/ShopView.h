// The shop window: the store tab and the warehouse tab.
#pragma once

#include "buildings/ShopModel.h"
#include "ui/WindowView.h"

namespace engine {
class Menu;
}
class IOnClickListener;
class ShopStoreView;
class SoundMenuItem;
class WareHouseView;

// A window on the base layer (make it with engine::makeAutoreleased; the layer holds it) with two
// tab views and the two tab buttons under its lower edge; the store tab starts active. Tapping a
// store tile calls the item listener (borrowed; it must outlive the window).
class ShopView : public WindowView {
public:
    explicit ShopView(engine::Layer* layer);

    void setItemsStore(const ShopModel::Items& items);
    void setItemsWareHouse(const ShopModel::Items& items);
    void updateStore(const ShopModel::Items& items);
    void updateWareHouse(const ShopModel::Items& items);
    void setOnItemClickListener(IOnClickListener* listener);
    // Switches to the warehouse tab.
    void openWareHouse();
    // The tab buttons' callbacks: switch to that tab.
    void clickShopTab();
    void clickWarehouseTab();
    void remove() override;

    ShopStoreView* getStoreView() const { return store_; }
    WareHouseView* getWareHouseView() const { return wareHouse_; }
    bool isWareHouseOpen() const;

private:
    void switchTo(bool wareHouse);

    // Children, kept by the node tree; null once removed.
    ShopStoreView* store_ = nullptr;
    WareHouseView* wareHouse_ = nullptr;
    SoundMenuItem* storeTab_ = nullptr;
    SoundMenuItem* wareHouseTab_ = nullptr;
    engine::Menu* storeMenu_ = nullptr;
    engine::Menu* wareHouseMenu_ = nullptr;
};
