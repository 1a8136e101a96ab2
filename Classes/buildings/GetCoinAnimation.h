// The rising "+<gold>" over the mine after a collection.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

// Adds itself to `parent` at `position` (the parent's points) showing "+" and the amount; the
// label rises 150 points over 2 s while fading out over 1 s, then the layer takes itself off.
class GetCoinAnimation : public engine::Layer {
public:
    static constexpr float kRiseSeconds = 2.0f;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kRise = 150;
    // Above the building menu that the same tap opens.
    static constexpr int kZOrder = 30;

    GetCoinAnimation(engine::Layer* parent, engine::Vec2 position, int amount);

    engine::Label* getLabel() const { return label_; }

private:
    // A child, kept by the node tree.
    engine::Label* label_;
};
