// The controller of the shop: powers, gold and diamonds, and the warehouse.
#pragma once

#include "buildings/MappesControllers.h"

namespace engine {
class Layer;
}

// Made by the base map on the base layer; opens the building's windows on that layer.
class ShopController : public MappesControllers {
public:
    explicit ShopController(engine::Layer* layer);
    ~ShopController() override;

private:
    engine::Layer* layer_;
};
