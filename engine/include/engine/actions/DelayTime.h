// Waiting: an action that does nothing for a while (in sequences).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Does nothing for `duration` seconds.
class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);
    explicit DelayTime(float duration) : IntervalAction(duration) {}
    DelayTime* clone() const override { return create(getDuration()); }
};

}  // namespace engine
