/*
 * Appends tiles at the row's right end: with padding 10, two tiles 100 wide start at 10 and 120,
 * and the row becomes 220 wide.
 */
#include "buildings/ShopRowView.h"

#include <algorithm>

void ShopRowView::addItem(engine::Node* tile) {
    const engine::Size size = getContentSize();
    const engine::Size tileSize = tile->getContentSize();
    tile->setPosition(size.width + padding_, 0);
    addChild(tile);
    setContentSize(
        {size.width + padding_ + tileSize.width, std::max(size.height, tileSize.height)});
}
