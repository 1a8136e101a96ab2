// The player's diamonds in the status bar.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// Added to the base layer at z-order 2; its size is its background's. Shows the profile's
// diamonds in plain decimal when made and the count given to changeDeamonds afterwards.
class DiamondView : public engine::Layer {
public:
    static constexpr int kZOrder = 2;

    explicit DiamondView(engine::Layer* layer);

    // The profile's diamonds listener.
    void changeDeamonds(int diamonds);
    void remove();

    engine::Label* getLabel() const { return label_; }

private:
    engine::Layer* parent_;
    // Children, kept by the node tree.
    engine::Label* label_;
    engine::Sprite* diamond_;
    engine::Sprite* background_;
};
