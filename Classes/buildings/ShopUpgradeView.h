// The upgrade window of the shop's next level.
#pragma once

#include "buildings/BuildingUpgradeView.h"

class Shop;

// The shared upgrade window filled for a shop level (borrowed from the catalogue): the prices,
// and the power the level unlocks when there is a picture of it. Both buttons pass the level.
class ShopUpgradeView : public BuildingUpgradeView {
public:
    ShopUpgradeView(engine::Layer* layer, Shop* level);
};
