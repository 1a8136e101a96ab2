/*
 * Moves a node in a straight line from where it stands when the action starts, to a point or by an
 * offset. Each position is worked out from that start, so changes made by others meanwhile are
 * overwritten.
 */
#include "engine/actions/MoveActions.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return makeAutoreleased<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // The end is set directly, since the interpolated sum could miss it by a rounding error.
    if (target_)
        target_->setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * t);
}

MoveTo* MoveTo::clone() const {
    return create(getDuration(), end_);
}

MoveBy* MoveBy::create(float duration, Vec2 offset) {
    return makeAutoreleased<MoveBy>(duration, offset);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_)
        target_->setPosition(start_ + offset_ * t);
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), offset_);
}

}  // namespace engine
