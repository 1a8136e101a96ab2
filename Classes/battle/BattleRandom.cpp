#include "battle/BattleRandom.h"

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

// One per thread: a battle runs on one thread, and battles on other threads (the forecast's)
// draw from their own.
BattleRandom& BattleRandom::instance() {
    thread_local BattleRandom random;
    return random;
}

void BattleRandom::seed(long seed) {
    state_ = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330EULL) & kMask;
}

long BattleRandom::next() {
    state_ = (kMultiplier * state_ + kIncrement) & kMask;
    return static_cast<long>(state_ >> 17);
}
