// The small health bar over a unit: green, red below a quarter.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

class HealthBar : public engine::Layer {
public:
    // Shown below this percentage in red.
    static constexpr int kRedBelow = 26;

    // A new bar added to the node at the z-order (the node keeps it).
    static HealthBar* create(engine::Node* node, int zOrder);
    HealthBar();

    // Takes the bar off its node.
    virtual void remove();
    // 0 to 100.
    virtual void setProgress(int percent);
    bool isRed() const { return red_; }

private:
    engine::Sprite* background_ = nullptr;
    engine::RefPtr<engine::Sprite> green_;
    engine::RefPtr<engine::Sprite> redSprite_;
    engine::ProgressTimer* bar_ = nullptr;
    bool red_ = false;
};
