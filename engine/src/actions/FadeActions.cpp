/*
 * Fades a node's opacity in a straight line to a fixed end value. The starting opacity is read
 * when the action starts, not when it is created, so a clone needs only the duration and the end.
 */
#include "engine/actions/FadeActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_)
        return;
    // From 200 to 100 at t = 0.25 this gives 175. Rounding keeps a result such as 99.99 from being
    // cut to 99.
    const float value = static_cast<float>(start_) + (static_cast<float>(end_) - start_) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), end_);
}

FadeIn* FadeIn::create(float duration) {
    return makeAutoreleased<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return makeAutoreleased<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

}  // namespace engine
