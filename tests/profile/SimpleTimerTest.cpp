// The repeating timer that drives the timed-job checks.
#include <gtest/gtest.h>

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "profile/SimpleTimer.h"

namespace {

void frame(float dt) {
    engine::Director::instance().getScheduler().update(dt);
}

TEST(SimpleTimer, StartsCountingFromZeroAgainEachTimeItFires) {
    int fired = 0;
    auto timer = engine::makeRef<SimpleTimer>(1.0f, true);
    timer->setActionCallback([&] { ++fired; });
    frame(0.7f);
    EXPECT_EQ(fired, 0);
    frame(0.7f);
    EXPECT_EQ(fired, 1);
    // The 0.4 s beyond the interval were dropped, so 0.7 s more is not enough.
    frame(0.7f);
    EXPECT_EQ(fired, 1);
    frame(0.3f);
    EXPECT_EQ(fired, 2);
}

TEST(SimpleTimer, RunsOnlyWhenStartedAndStopsWhenDestroyed) {
    int fired = 0;
    {
        auto idle = engine::makeRef<SimpleTimer>(1.0f, false);
        idle->setActionCallback([&] { ++fired; });
        frame(2.0f);
        EXPECT_EQ(fired, 0);
        auto running = engine::makeRef<SimpleTimer>(1.0f, true);
        running->setActionCallback([&] { ++fired; });
        frame(1.0f);
        EXPECT_EQ(fired, 1);
    }
    frame(1.0f);
    EXPECT_EQ(fired, 1);
}

}  // namespace
