#include "buildings/WareHouseView.h"

#include "buildings/ShopItemView.h"

ShopItemView* WareHouseView::makeTile(ShopItemModel* offer) {
    if (offer->getType() != ShopItemModel::POWER)
        return nullptr;
    auto* tile = engine::makeAutoreleased<ShopItemView>(offer);
    tile->showCount();
    tile->hidePrice();
    // The warehouse holds what the player owns: a power held is ready to use, whatever the
    // shop would ask to sell more of it.
    tile->setLocked(offer->getCount() == 0);
    return tile;
}
