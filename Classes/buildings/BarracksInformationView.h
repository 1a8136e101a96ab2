// The barracks' information window.
#pragma once

#include "buildings/BuildingInformationView.h"

class Barrack;

// The current barracks level's picture and what the barracks does.
class BarracksInformationView : public BuildingInformationView {
public:
    BarracksInformationView(engine::Layer* layer, const Barrack* level);
};
