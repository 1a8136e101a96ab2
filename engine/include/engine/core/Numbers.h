// Number conversions that stay defined for any value a data file can hold.
#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// The whole part of a number, like a cast to int, but a number beyond +-INT_MAX gives that bound
// and NaN gives 0, where the cast would be undefined. The bounds are symmetric, so the result's
// negation and std::abs stay defined.
constexpr int truncatedInt(double value) {
    if (value != value) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -static_cast<double>(std::numeric_limits<int>::max())) {
        return -std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

// a + b and a - b for times and counts read from files: past the type's range the result stops
// at the nearest bound, where the plain sum would be undefined.
constexpr int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

constexpr int64_t saturatingSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return difference;
}

}  // namespace engine
