// A bar that shows part of a sprite: the part grows from a midpoint as the percentage rises.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    // Shows `sprite` (retained, not added to the tree) at 0 percent, growing from the left.
    static ProgressTimer* create(Sprite* sprite);

    // The picture; the timer takes its size.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    // Where the bar grows from, in fractions of the sprite (0..1, y up); (0, 0) by default.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    // How much each axis follows the percentage: 1 grows with it, 0 is always whole; (1, 0)
    // by default, a horizontal bar.
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    Vec2 getBarChangeRate() const { return rate_; }
    // 0 to 100; values outside are clamped.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // The part of the sprite shown now, in fractions of it.
    Rect visiblePart() const;

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

private:
    RefPtr<Sprite> sprite_;
    Vec2 midpoint_{0, 0};
    Vec2 rate_{1, 0};
    float percentage_ = 0;
};

}  // namespace engine
