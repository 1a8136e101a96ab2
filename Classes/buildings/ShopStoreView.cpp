/*
 * Wires each offer's tile to the item listener, which is stored so that tiles made after a refill
 * get it too.
 */
#include "buildings/ShopStoreView.h"

#include "buildings/ShopItemView.h"

void ShopStoreView::setOnItemClickListener(IOnClickListener* listener) {
    listener_ = listener;
    for (ShopItemView* tile : getItemViews())
        tile->setOnClickListener(listener);
}

ShopItemView* ShopStoreView::makeTile(ShopItemModel* offer) {
    auto* tile = engine::makeAutoreleased<ShopItemView>(offer);
    tile->setOnClickListener(listener_);
    return tile;
}
