// The wide landscape behind the base strip, following the player's drag at a fifth of its way.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// Added to the base layer at z-order 1 when made, its top at the top of the screen. A drag moves
// it by a fifth of the finger's way while canMove is set and no tutorial runs, refused as a whole
// when it would uncover a screen edge.
class MapBackgroundView : public engine::Layer {
public:
    static constexpr int kZOrder = 1;
    static constexpr float kScale = 0.75f;
    static constexpr float kDragFactor = 0.2f;

    // Shared with the strip: true while the strip accepts the drag under way.
    static bool canMove;

    explicit MapBackgroundView(engine::Layer* layer);

    void remove();

    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;

private:
    // A child, kept by the node tree.
    engine::Sprite* background_;
    engine::Layer* parent_;
    float factor_ = kDragFactor;
};
