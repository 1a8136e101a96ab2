// The laboratory's upgrade window.
#pragma once

#include "buildings/BuildingUpgradeView.h"

class Lab;

// The next laboratory level's picture and prices (see BuildingUpgradeView); no rows.
class LabUpgradeView : public BuildingUpgradeView {
public:
    LabUpgradeView(engine::Layer* layer, Lab* next);
};
