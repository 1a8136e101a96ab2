// The rally point's information window.
#pragma once

#include "buildings/BuildingInformationView.h"

class Rally;

// The current rally level's picture, what the rally point does, and its grid (a picture).
class RallyInformationView : public BuildingInformationView {
public:
    RallyInformationView(engine::Layer* layer, const Rally* level);
};
