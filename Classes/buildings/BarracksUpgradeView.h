// The barracks' upgrade window.
#pragma once

#include "buildings/BuildingUpgradeView.h"

class Barrack;

// The next barracks level's unlocked unit kind (its picture) and training slots, with its
// prices (see BuildingUpgradeView). Opening it moves a running tutorial 7 to its step 3.
class BarracksUpgradeView : public BuildingUpgradeView {
public:
    BarracksUpgradeView(engine::Layer* layer, Barrack* next);
};
