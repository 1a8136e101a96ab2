// The gold mine's information window.
#pragma once

#include "buildings/BuildingInformationView.h"

class Mine;

// The current mine level's picture, what the mine does, and its storage limit, hourly gold and
// experience per collection.
class MineInformationView : public BuildingInformationView {
public:
    MineInformationView(engine::Layer* layer, const Mine* level);
};
