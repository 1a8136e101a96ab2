// One row of shop tiles.
#pragma once

#include "engine/scene/Node.h"

// A node that lines up to four tiles from its left edge, each after the padding; it is as wide
// as what it holds and as tall as its tallest tile.
class ShopRowView : public engine::Node {
public:
    static constexpr int kTiles = 4;

    explicit ShopRowView(float padding) : padding_(padding) {}

    void addItem(engine::Node* tile);
    int getItemCount() const { return static_cast<int>(getChildrenCount()); }

private:
    float padding_;
};
