// A small seeded random generator, so that scattered shapes and noise repeat on every run.
#pragma once

#include <cstdint>

namespace assetgen {

// xorshift64*: the same sequence for the same seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed != 0 ? seed : 0x9E3779B97F4A7C15ULL) {}

    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    uint64_t state_;
};

}  // namespace assetgen
