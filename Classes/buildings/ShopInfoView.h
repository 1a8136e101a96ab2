// The information window of the shop building.
#pragma once

#include "ui/WindowView.h"

// A window on the base layer (make it with engine::makeAutoreleased; the layer holds it) in the
// upgrade window's pictures: the shop's current level picture and what the shop is for.
class ShopInfoView : public WindowView {
public:
    ShopInfoView(engine::Layer* layer, int shopLevel);
};
