// Number conversions that stay defined for any value a data file can hold.
#pragma once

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

}  // namespace engine
