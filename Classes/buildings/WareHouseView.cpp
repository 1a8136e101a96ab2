/*
 * Builds tiles for power offers only and answers null for every other type of offer.
 */
#include "buildings/WareHouseView.h"

#include "buildings/ShopItemView.h"

ShopItemView* WareHouseView::makeTile(ShopItemModel* offer) {
    if (offer->getType() != ShopItemModel::POWER)
        return nullptr;
    auto* tile = engine::makeAutoreleased<ShopItemView>(offer);
    tile->showCount();
    tile->hidePrice();
    return tile;
}
