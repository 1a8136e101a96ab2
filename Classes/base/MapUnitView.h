// A soldier of the player's on the base strip, standing about or walking to a place.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/AnimationView.h"

namespace engine {
class Sprite;
}

// Added to the strip when made, at `start`. A displacement of (-1, -1) stands: the idle loop
// starts after a random wait below a second, so a crowd does not move in step. Any other
// displacement walks that far at 61.5 points a second with the looped run sound, then stands.
// Figures lower on the strip are drawn in front (the depth is set again every half second).
class MapUnitView : public engine::Layer, public AnimationView {
public:
    static constexpr float kSpeed = 61.5f;
    static constexpr float kDepthPeriod = 0.5f;

    MapUnitView(engine::Layer* layer, std::string unitName, engine::Vec2 start,
                engine::Vec2 displacement);
    void run();
    void stay();
    // The walk has arrived.
    void endMoving(void* sender);
    // Stops the run sound and takes the figure off the strip.
    void remove();

    const std::string& getUnitName() const { return name_; }
    engine::Sprite* getSprite() const { return sprite_; }
    bool isWalking() const { return walking_; }

private:
    // The depth rule: lower on the strip is nearer.
    void updateDepth();
    void stopRunSound();

    const std::string runSuffix_ = "_run";
    const std::string staySuffix_ = "_stay";
    engine::Layer* parent_;
    engine::Vec2 start_;
    engine::Vec2 displacement_;
    float speed_ = kSpeed;
    std::string name_;
    // A child, kept by the node tree.
    engine::Sprite* sprite_ = nullptr;
    unsigned soundId_ = 0;
    bool walking_ = false;
};
