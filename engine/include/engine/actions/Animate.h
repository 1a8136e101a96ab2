// Sprite-frame animation on a sprite.
#pragma once

#include "engine/actions/Action.h"
#include "engine/cache/Animation.h"

namespace engine {

class Sprite;

// Shows an animation's frames one after another on a sprite, each for the animation's delay,
// ending on the last frame, or, when asked, back on the frame the sprite showed before.
// On a node that is not a sprite it only takes its time.
class Animate : public IntervalAction {
public:
    static Animate* create(Animation* animation, bool restoreOriginalFrame = false);
    Animate(Animation* animation, bool restoreOriginalFrame);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    bool restore_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> original_;
    std::size_t shown_ = 0;
    bool showing_ = false;
};

}  // namespace engine
