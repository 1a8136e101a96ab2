// The information window of one shop offer: its picture, description and, for the packs, what
// it gives and costs.
#pragma once

#include "ui/WindowView.h"

class ShopItemModel;

// A window on a scene's layer (make it with engine::makeAutoreleased; the layer holds it) in the
// shop window's pictures, titled with the offer's name. It copies what it shows from the offer,
// takes every touch that begins on it and closes with its close button.
class ShopItemInfoView : public WindowView {
public:
    ShopItemInfoView(engine::Layer* layer, const ShopItemModel* offer);
};
