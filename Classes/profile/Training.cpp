#include "profile/Training.h"

int64_t Training::getEndTime() const {
    return start_ + static_cast<int64_t>(delay_);
}

bool Training::hasEnded(int64_t now) const {
    return close_ || now >= getEndTime();
}

int Training::getRefundCoins() const {
    return coins_ - coins_ / 5;
}

int Training::getInstantFinishCost() const {
    const int64_t seconds = static_cast<int64_t>(delay_);
    return seconds <= 0 ? 0 : static_cast<int>((seconds + 119) / 120);
}
