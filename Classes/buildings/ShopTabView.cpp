/*
 * Packs the tiles that makeTile supplies into rows and stacks the rows in a vertical list. The
 * constructor makes an empty list, setItems appends to it, and update drops tiles and list before
 * building both again.
 */
#include "buildings/ShopTabView.h"

#include "buildings/ShopItemView.h"
#include "buildings/ShopRowView.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kListZ = 3;

}  // namespace

ShopTabView::ShopTabView(engine::Size size) {
    setContentSize(size);
    makeList();
}

void ShopTabView::makeList() {
    list_ = engine::ListView::create(engine::ListView::Direction::Vertical, getContentSize());
    list_->setGravity(engine::ListView::Gravity::Start);
    list_->setItemsMargin(kMargin);
    list_->setClippingEnabled(true);
    addChild(list_, kListZ);
}

void ShopTabView::setItems(const ShopModel::Items& items) {
    // Divides as integers, so a margin of 15 gives 7 and not 7.5.
    const float padding = static_cast<float>(static_cast<int>(kMargin) / 2);
    ShopRowView* row = nullptr;
    for (const auto& offer : items) {
        ShopItemView* tile = makeTile(offer.get());
        if (!tile)
            continue;
        // A full row is pushed only when another tile needs room, so the last row is pushed after
        // the loop.
        if (!row || row->getItemCount() == ShopRowView::kTiles) {
            if (row)
                list_->pushBackItem(row);
            row = engine::makeAutoreleased<ShopRowView>(padding);
        }
        row->addItem(tile);
        tiles_.push_back(tile);
    }
    if (row)
        list_->pushBackItem(row);
    list_->setPosition(0, kMargin);
}

void ShopTabView::update(const ShopModel::Items& items) {
    for (ShopItemView* tile : tiles_)
        tile->remove();
    tiles_.clear();
    removeChild(list_);
    makeList();
    setItems(items);
}
