// The controller of the laboratory: improvements of units and powers.
#pragma once

#include "buildings/MappesControllers.h"

namespace engine {
class Layer;
}

// Made by the base map on the base layer; opens the building's windows on that layer.
class LabController : public MappesControllers {
public:
    explicit LabController(engine::Layer* layer);
    ~LabController() override;

private:
    engine::Layer* layer_;
};
