// The gold mine's upgrade window.
#pragma once

#include "buildings/BuildingUpgradeView.h"

class Mine;

// The next mine level's storage limit, hourly gold and experience per collection, with its
// prices (see BuildingUpgradeView).
class MineUpgradeView : public BuildingUpgradeView {
public:
    MineUpgradeView(engine::Layer* layer, Mine* next);
};
