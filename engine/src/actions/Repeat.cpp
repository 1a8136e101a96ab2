#include "engine/actions/Repeat.h"

namespace engine {

Repeat* Repeat::create(IntervalAction* action, unsigned times) {
    return makeAutoreleased<Repeat>(action, times);
}

Repeat::Repeat(IntervalAction* action, unsigned times)
    : IntervalAction(action ? action->getDuration() * static_cast<float>(times) : 0),
      action_(action),
      times_(action ? times : 0) {}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    done_ = 0;
    running_ = false;
}

void Repeat::step(float dt) {
    advanceClock(dt);
    Node* target = target_;
    float left = dt;
    while (done_ < times_) {
        if (!running_) {
            running_ = true;
            action_->startWithTarget(target);
        }
        left = stepPart(*action_, left);
        if (target_ != target)
            return;
        if (!action_->isDone())
            return;
        running_ = false;
        action_->stop();
        ++done_;
    }
}

void Repeat::stop() {
    if (running_) {
        running_ = false;
        action_->stop();
    }
    done_ = times_;
    IntervalAction::stop();
}

Repeat* Repeat::clone() const {
    return create(action_ ? action_->clone() : nullptr, times_);
}

RepeatForever* RepeatForever::create(IntervalAction* action) {
    return makeAutoreleased<RepeatForever>(action);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    running_ = false;
}

void RepeatForever::step(float dt) {
    if (!action_)
        return;
    Node* target = target_;
    float left = dt;
    while (true) {
        if (!running_) {
            running_ = true;
            action_->startWithTarget(target);
        }
        left = IntervalAction::stepPart(*action_, left);
        if (target_ != target)
            return;
        if (!action_->isDone())
            return;
        running_ = false;
        action_->stop();
        if (action_->getDuration() <= 0)
            return;
    }
}

void RepeatForever::stop() {
    if (running_) {
        running_ = false;
        action_->stop();
    }
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    return create(action_ ? action_->clone() : nullptr);
}

}  // namespace engine
