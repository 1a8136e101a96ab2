// Running and stopping the part of an action made of other actions.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Stops `part` if `running` says it has started and not yet been stopped.
inline void stopPart(IntervalAction& part, bool& running) {
    if (!running)
        return;
    running = false;
    part.stop();
}

// Runs `part` on the target of `owner` for `dt` seconds, starting it afresh when it is not
// running. Each run that ends is stopped, and `another()` says whether the next run starts with
// the time left. Returns at once when a run stops `owner` (a called function stopping the node's
// actions).
template <class Another>
void runPartRepeatedly(const Action& owner, IntervalAction& part, bool& running, float dt,
                       Another another) {
    Node* target = owner.getTarget();
    float left = dt;
    while (true) {
        if (!running) {
            running = true;
            part.startWithTarget(target);
        }
        left = IntervalAction::stepPart(part, left);
        if (owner.getTarget() != target || !part.isDone())
            return;
        stopPart(part, running);
        if (!another())
            return;
    }
}

}  // namespace engine
