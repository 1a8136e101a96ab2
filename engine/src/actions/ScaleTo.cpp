/*
 * Scales a node from the factors it has when the action starts to fixed ones, each axis at its own
 * rate over the same time.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_)
        return;
    // From 1 to 3, t = 0.25 gives 1.5; the end itself is set without rounding error.
    target_->setScaleX(t >= 1 ? endX_ : startX_ + (endX_ - startX_) * t);
    target_->setScaleY(t >= 1 ? endY_ : startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), endX_, endY_);
}

}  // namespace engine
