/*
 * Counts frame time up to the interval, then runs the action.
 */
#include "battle/BattleTimer.h"

void BattleTimer::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < interval_) {
        return;
    }
    // Time beyond the interval is dropped, so one call runs the action at most once.
    elapsed_ = 0;
    if (action_) {
        action_();
    }
}
