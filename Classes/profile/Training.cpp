#include "profile/Training.h"

#include <atomic>

#include "engine/core/Numbers.h"

Training::Key Training::nextKey() {
    static std::atomic<Key> last{0};
    return ++last;
}

int64_t Training::getEndTime() const {
    // A save file may hold any start and delay: the end stops at the first or last representable
    // second.
    return engine::saturatingAdd(start_, engine::truncatedInt(delay_));
}

int64_t Training::getSecondsLeft(int64_t now) const {
    return engine::saturatingSubtract(getEndTime(), now);
}

int64_t Training::getSecondsDone(int64_t now) const {
    return engine::saturatingSubtract(now, start_);
}

bool Training::hasEnded(int64_t now) const {
    return close_ || now >= getEndTime();
}

int Training::getRefundCoins() const {
    return coins_ - coins_ / 5;
}

int Training::getInstantFinishCost() const {
    const int64_t seconds = engine::truncatedInt(delay_);
    return seconds <= 0 ? 0 : static_cast<int>((seconds + 119) / 120);
}
