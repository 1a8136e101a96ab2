#include "profile/Training.h"

#include <limits>

#include "engine/core/Numbers.h"

int64_t Training::getEndTime() const {
    // A save file may hold any start and delay: the end stops at the first or last representable
    // second.
    const int64_t delay = engine::truncatedInt(delay_);
    constexpr int64_t kLast = std::numeric_limits<int64_t>::max();
    constexpr int64_t kFirst = std::numeric_limits<int64_t>::min();
    if (delay > 0 && start_ > kLast - delay) {
        return kLast;
    }
    if (delay < 0 && start_ < kFirst - delay) {
        return kFirst;
    }
    return start_ + delay;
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
