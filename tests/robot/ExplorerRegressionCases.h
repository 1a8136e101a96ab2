// The faults the explorer found, each with the seed and the step where it showed: the tests
// replay each run up to that step, which must now pass every rule. Add a case for every fault
// fixed (the replay line the explorer printed gives the numbers).
#pragma once

#include <ostream>

struct RegressionCase {
    const char* name;
    int seed;
    int actions;
    int until;
};

// Its name, in ctest's line.
inline void PrintTo(const RegressionCase& c, std::ostream* out) {
    *out << c.name;
}

inline constexpr RegressionCase kRegressionCases[] = {
    // Gold bought with diamonds while a diamond pack's purchase was answered by the sandbox
    // store: the store answered on its own clock, so the same seed played differently.
    {"StoreAnswersWithinTheAction", 3, 5000, 3385},
};
