/*
 * Shows an animation's frames on a sprite, choosing the frame by elapsed time rather than by the
 * fraction passed to update(). The sprite and its original frame are held from start to stop, and
 * the sprite is touched only when the index changes.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// Elapsed time that lands on a frame boundary up to a rounding error counts as that boundary.
constexpr float kBoundaryTolerance = 1e-4f;
}  // namespace

Animate* Animate::create(Animation* animation, bool restoreOriginalFrame) {
    return makeAutoreleased<Animate>(animation, restoreOriginalFrame);
}

Animate::Animate(Animation* animation, bool restoreOriginalFrame)
    : IntervalAction(animation ? animation->getDuration() : 0),
      animation_(animation),
      restore_(restoreOriginalFrame) {}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // On a target that is not a Sprite this is null, and the action just lets its time pass.
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    showing_ = false;
}

void Animate::update(float) {
    if (!sprite_ || !animation_ || animation_->getFrameCount() == 0)
        return;
    const std::size_t count = animation_->getFrameCount();
    const float delay = animation_->getDelayPerFrame();
    std::size_t index = count - 1;
    // With delay 0.1, an elapsed 0.299995 gives 2.99995 + 0.0001, so frame 3. Without a positive
    // delay the last frame shows at once.
    if (delay > 0) {
        const auto passed =
            static_cast<std::size_t>(std::floor(getElapsed() / delay + kBoundaryTolerance));
        index = std::min(passed, count - 1);
    }
    if (showing_ && index == shown_)
        return;
    showing_ = true;
    shown_ = index;
    sprite_->setSpriteFrame(animation_->getFrames()[index].get());
}

void Animate::stop() {
    if (restore_ && sprite_ && original_)
        sprite_->setSpriteFrame(original_.get());
    sprite_ = nullptr;
    original_ = nullptr;
    IntervalAction::stop();
}

Animate* Animate::clone() const {
    return create(animation_.get(), restore_);
}

}  // namespace engine
