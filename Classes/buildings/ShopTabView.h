// What the shop's two tabs share: a scrolling list of tiles in rows of four.
#pragma once

#include <vector>

#include "buildings/ShopModel.h"
#include "engine/scene/Layer.h"

namespace engine {
class ListView;
}
class ShopItemView;

// A layer of the shop window holding a vertical list, clipped to its size, of ShopRowViews.
// setItems adds a tile for each offer the tab shows (the offers are borrowed from the model);
// update removes every tile, replaces the list by a new one and fills it again.
class ShopTabView : public engine::Layer {
public:
    static constexpr float kMargin = 15;

    explicit ShopTabView(engine::Size size);

    void setItems(const ShopModel::Items& items);
    void update(const ShopModel::Items& items);
    const std::vector<ShopItemView*>& getItemViews() const { return tiles_; }
    engine::ListView* getList() const { return list_; }

protected:
    // The tile for an offer, or null when the tab does not show it.
    virtual ShopItemView* makeTile(ShopItemModel* offer) = 0;

private:
    void makeList();

    // Children, kept by the node tree.
    engine::ListView* list_ = nullptr;
    std::vector<ShopItemView*> tiles_;
};
