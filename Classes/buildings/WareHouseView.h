// The shop's warehouse tab: the powers the player owns.
#pragma once

#include "buildings/ShopTabView.h"

// Shows the power offers only, each with its owned count and without a price; taps do nothing.
class WareHouseView : public ShopTabView {
public:
    using ShopTabView::ShopTabView;

protected:
    ShopItemView* makeTile(ShopItemModel* offer) override;
};
