// The shop's store tab: every offer on sale.
#pragma once

#include "buildings/ShopTabView.h"

class IOnClickListener;

// Shows every offer with its price; tapping a tile calls the item listener (borrowed).
class ShopStoreView : public ShopTabView {
public:
    using ShopTabView::ShopTabView;

    // Applies to the tiles there are and to those made later.
    void setOnItemClickListener(IOnClickListener* listener);

protected:
    ShopItemView* makeTile(ShopItemModel* offer) override;

private:
    IOnClickListener* listener_ = nullptr;
};
