/*
 * Drives a Scheduler with chosen frame times and checks on which frames its callbacks run. The
 * fixture raises its frame number before each update, so recorded frames count from 1, and the
 * recording callback stores that number when it fires. Update callbacks are identified by a target
 * address, timers by a target and a key. No real time passes, so the results depend only on the
 * steps given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scheduler.h"

using engine::Scheduler;

namespace {

// Drives a scheduler with explicit frame times and records the calls it makes.
class SchedulerTest : public testing::Test {
protected:
    // Runs `frames` frames of `dt` seconds.
    void step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            scheduler.update(dt);
        }
    }
    // A callback that records the frame it ran on.
    Scheduler::Callback recordInto(std::vector<int>& frames) {
        // The callback keeps a reference to the vector, so the vector must live as long as updates
        // can still fire it.
        return [this, &frames](float) { frames.push_back(frame); };
    }

    Scheduler scheduler;
    int frame = 0;
    const int a = 0, b = 0;  // targets: only their addresses matter
};

}  // namespace

TEST_F(SchedulerTest, UpdateRunsEveryFrameWithTheFrameTime) {
    std::vector<float> seen;
    scheduler.scheduleUpdate(&a, [&](float dt) { seen.push_back(dt); });
    scheduler.update(0.25f);
    scheduler.update(0.5f);
    // 0.25 and 0.5 are exact in binary floating point, so comparing with plain equality works.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f}));
    scheduler.unscheduleUpdate(&a);
    scheduler.update(0.25f);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SchedulerTest, IntervalCallbacksRunWhenTheirTimeIsDue) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        float dt;
        int frames;
        std::vector<int> expected;
    };
    // The repeat count comes on top of the first call, so 2 repeats every 0.5 s with 0.25 s frames
    // give three calls, on frames 2, 4 and 6. A delay stands in for the first interval: 2.0 s at
    // 0.5 s a frame means frame 4, then every second frame. Since 1/60 is not exact in a float,
    // that case also demands that rounding does not push a call one frame late.
    const std::vector<Case> cases = {
        {"every second", 1.0f, Scheduler::kRepeatForever, 0, 0.25f, 12, {4, 8, 12}},
        {"sixty frames a second",
         1.0f,
         Scheduler::kRepeatForever,
         0,
         1.0f / 60,
         180,
         {60, 120, 180}},
        {"two repeats", 0.5f, 2, 0, 0.25f, 20, {2, 4, 6}},
        {"delay then interval", 1.0f, Scheduler::kRepeatForever, 2.0f, 0.5f, 8, {4, 6, 8}},
        {"every frame", 0, 3, 0, 0.1f, 10, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Scheduler fresh;
        std::vector<int> calls;
        int at = 0;
        fresh.schedule(
            &a, "timer", [&](float) { calls.push_back(at); }, c.interval, c.repeat, c.delay);
        // The callback captures this loop variable by reference, so it records the number of the
        // frame being run.
        for (at = 1; at <= c.frames; ++at)
            fresh.update(c.dt);
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(SchedulerTest, CallbackGetsTheSecondsSinceItsLastCall) {
    std::vector<float> seen;
    scheduler.schedule(
        &a, "timer", [&](float since) { seen.push_back(since); }, 0.5f);
    step(4, 0.25f);
    // The callback receives the 0.5 s gathered over two frames, not the 0.25 s of the frame that
    // set it off.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(SchedulerTest, OneShotRunsOnceAfterItsDelay) {
    std::vector<int> calls;
    scheduler.scheduleOnce(&a, "once", recordInto(calls), 1.0f);
    // Three frames make 0.75 s, short of the delay; the fourth reaches 1.0 s, hence the call on
    // frame 4.
    step(3, 0.25f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(scheduler.isScheduled(&a, "once"));
    step(5, 0.25f);
    EXPECT_EQ(calls, std::vector<int>{4});
    EXPECT_FALSE(scheduler.isScheduled(&a, "once"));
}

TEST_F(SchedulerTest, OneShotWithNoDelayRunsOnTheNextFrame) {
    std::vector<int> calls;
    scheduler.scheduleOnce(&a, "now", recordInto(calls), 0);
    step(3, 0.1f);
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt) {
    std::vector<int> first, second;
    scheduler.schedule(&a, "timer", recordInto(first), 0.25f);
    scheduler.schedule(&a, "timer", recordInto(second), 0.5f);
    step(4, 0.25f);
    // The replaced timer was due on frame 1, so a single entry here would mean that it had
    // survived.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<int>{2, 4}));
}

TEST_F(SchedulerTest, CancellingFromInsideACallbackStopsTheCancelledOneAtOnce) {
    std::vector<int> selfCancelling, cancelledByOther;
    scheduler.schedule(
        &a, "self",
        [&](float) {
            // With an interval of 0 both timers are due on frame 1. This one cancels itself and
            // everything of the other target, whose timer has not run yet in the same update, so
            // the scheduler has to notice the cancellation in the middle of its pass.
            selfCancelling.push_back(frame);
            scheduler.unschedule(&a, "self");
            scheduler.unscheduleAll(&b);
        },
        0);
    scheduler.schedule(&b, "later in the list", recordInto(cancelledByOther), 0);
    step(3, 0.1f);
    EXPECT_EQ(selfCancelling, std::vector<int>{1});
    EXPECT_TRUE(cancelledByOther.empty());
}

TEST_F(SchedulerTest, ACallbackAddedFromInsideACallbackRunsFromTheNextFrame) {
    std::vector<int> added;
    scheduler.scheduleOnce(
        &a, "adder", [&](float) { scheduler.scheduleUpdate(&b, recordInto(added)); }, 0);
    step(3, 0.1f);
    // The adder runs on frame 1, and what it adds must not join the update already in progress.
    EXPECT_EQ(added, (std::vector<int>{2, 3}));
}

TEST_F(SchedulerTest, PausedTargetsKeepTheirTimers) {
    std::vector<int> timer, other;
    scheduler.schedule(&a, "timer", recordInto(timer), 1.0f);
    scheduler.scheduleUpdate(&b, recordInto(other));
    step(2, 0.25f);
    scheduler.pauseTarget(&a);
    // The timer had gathered 0.5 s before the pause. These four frames add nothing to it, and
    // frames 7 and 8 supply the remaining 0.5 s. The other target is not paused and runs on all
    // six frames so far.
    step(4, 0.25f);
    EXPECT_TRUE(timer.empty());
    EXPECT_EQ(other.size(), 6u);
    scheduler.resumeTarget(&a);
    step(2, 0.25f);
    EXPECT_EQ(timer, std::vector<int>{8});
}

TEST_F(SchedulerTest, UnscheduleAllRemovesUpdateAndTimersOfOneTarget) {
    std::vector<int> ofA, ofB;
    scheduler.scheduleUpdate(&a, recordInto(ofA));
    // Both callbacks of this target record into the same vector, so one emptiness check covers the
    // update and the timer.
    scheduler.schedule(&a, "timer", recordInto(ofA), 0);
    scheduler.scheduleUpdate(&b, recordInto(ofB));
    scheduler.unscheduleAll(&a);
    step(2, 0.1f);
    EXPECT_TRUE(ofA.empty());
    EXPECT_EQ(ofB, (std::vector<int>{1, 2}));
    EXPECT_FALSE(scheduler.isScheduled(&a, "timer"));
}
