// The controller of the barracks: training queue and unit tiles.
#pragma once

#include "buildings/MappesControllers.h"

namespace engine {
class Layer;
}

// Made by the base map on the base layer; opens the building's windows on that layer.
class BarracksController : public MappesControllers {
public:
    explicit BarracksController(engine::Layer* layer);
    ~BarracksController() override;

private:
    engine::Layer* layer_;
};
