// The battle's one source of random draws, so that a seed replays a battle exactly.
#pragma once

#include <cstdint>

// A 48-bit linear congruential generator with the classic drand48 constants: seed() and next()
// behave like srand48() and lrand48(), but the state is ours and the same on every platform.
class BattleRandom {
public:
    // The source every battle rule draws from, one for each thread.
    static BattleRandom& instance();

    // Restarts the sequence, like srand48(seed).
    void seed(long seed);
    // The next draw in [0, 2^31), like lrand48().
    long next();

private:
    uint64_t state_ = 0x1234ABCD330EULL;
};
