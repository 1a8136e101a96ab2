// The controller of the rally point: the rally grid.
#pragma once

#include "buildings/MappesControllers.h"

namespace engine {
class Layer;
}

// Made by the base map on the base layer; opens the building's windows on that layer.
class RallyController : public MappesControllers {
public:
    explicit RallyController(engine::Layer* layer);
    ~RallyController() override;

private:
    engine::Layer* layer_;
};
