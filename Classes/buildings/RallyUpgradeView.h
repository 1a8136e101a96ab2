// The rally point's upgrade window.
#pragma once

#include "buildings/BuildingUpgradeView.h"

class Rally;

// The next rally level's grid (its picture) with its prices (see BuildingUpgradeView).
class RallyUpgradeView : public BuildingUpgradeView {
public:
    RallyUpgradeView(engine::Layer* layer, Rally* next);
};
