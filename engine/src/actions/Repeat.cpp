/*
 * Runs one inner action over and over, a set number of times or until stopped, carrying time left
 * from one run into the next. `running_` is true while a run is started and not yet stopped, so
 * stop() ends it just once.
 */
#include "engine/actions/Repeat.h"

#include "actions/PartRuns.h"

namespace engine {

Repeat* Repeat::create(IntervalAction* action, unsigned times) {
    return makeAutoreleased<Repeat>(action, times);
}

// A null action counts as zero repeats, so step() never dereferences it.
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
    // With an inner duration of 1, three repeats and dt 2.5, two runs end and the third stands at
    // 0.5.
    if (done_ < times_)
        runPartRepeatedly(*this, *action_, running_, dt, [this] { return ++done_ < times_; });
}

void Repeat::stop() {
    if (action_)
        stopPart(*action_, running_);
    // Makes any later step() do nothing until the next start.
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

// A run of zero length uses up no time, so it is repeated once a step; otherwise the loop would
// never end.
void RepeatForever::step(float dt) {
    if (action_)
        runPartRepeatedly(*this, *action_, running_, dt,
                          [this] { return action_->getDuration() > 0; });
}

void RepeatForever::stop() {
    if (action_)
        stopPart(*action_, running_);
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    return create(action_ ? action_->clone() : nullptr);
}

}  // namespace engine
