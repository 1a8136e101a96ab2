// The battle-energy gauge: the energy as a number over a bar.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {
class Label;
}

class EnergyView : public engine::Layer {
public:
    // A gauge added to the layer, following the profile's battle energy. The profile's
    // callback must be cleared before the gauge goes (the battle screen does so).
    static EnergyView* create(engine::Node* layer);

    // The energy changed: the number shows the profile's energy, the bar `value` percent.
    void changeEnerge(int value);
    void remove() { removeFromParent(); }
    float getPercentage() const { return bar_->getPercentage(); }

private:
    engine::Label* label_ = nullptr;
    // How wide the number may be and stay inside the energy circle.
    float labelRoom_ = 0;
    engine::ProgressTimer* bar_ = nullptr;
};
