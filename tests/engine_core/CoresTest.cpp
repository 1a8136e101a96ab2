// The cores the program may use follow its processor affinity.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/Cores.h"

#if defined(__linux__)
#include <sched.h>

TEST(CoresTest, AProgramHeldToOneCoreHasOne) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(engine::usableCores(), CPU_COUNT(&all));

    int first = 0;
    // The allowed set need not contain core 0, so the first core that is in it is searched for.
    while (!CPU_ISSET(first, &all)) {
        ++first;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int held = engine::usableCores();
    // Affinity is restored before the result is judged, so later tests get all their cores back.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(held, 1);
}
#endif

TEST(CoresTest, ThereIsAlwaysAtLeastOne) {
    EXPECT_GE(engine::usableCores(), 1);
    // hardware_concurrency() may return 0 when the count is unknown, hence the lower limit of 1.
    EXPECT_LE(engine::usableCores(),
              static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}
