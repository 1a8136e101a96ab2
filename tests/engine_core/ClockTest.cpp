/*
 * Exercises a clock moved by hand, whose monotonic time keeps fractions while its wall time moves
 * in whole seconds, and its installation as the engine's clock.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Clock.h"

TEST(ManualClock, FrameTimeMovesTheWallClockInWholeSeconds) {
    engine::ManualClock clock(1000);
    clock.advance(0.75);
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 0.75);
    EXPECT_EQ(clock.wallSeconds(), 1000);
    // The fraction is carried over: 0.75 + 0.5 gives one wall second and leaves 0.25, which with
    // 2.75 makes three more.
    clock.advance(0.5);
    EXPECT_EQ(clock.wallSeconds(), 1001);
    clock.advance(2.75);
    EXPECT_EQ(clock.wallSeconds(), 1004);
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 4.0);
    clock.advanceWall(3600);
    EXPECT_EQ(clock.wallSeconds(), 4604);
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 4.0);
    clock.setWallSeconds(5);
    EXPECT_EQ(clock.wallSeconds(), 5);
}

TEST(ManualClock, AWallSecondStartedLastsAWholeSecondOfFrames) {
    engine::ManualClock clock(1000);
    clock.advance(0.9);
    // Must drop the 0.9 already gathered; otherwise the next 0.9 would reach 2001 too early.
    clock.startWallSecond(2000);
    clock.advance(0.9);
    EXPECT_EQ(clock.wallSeconds(), 2000);
    clock.advance(0.1);
    EXPECT_EQ(clock.wallSeconds(), 2001);
}

TEST(ManualClock, InstalledClockIsTheOneInUseUntilRemoved) {
    engine::ManualClock manual(42);
    engine::setClock(&manual);
    EXPECT_EQ(engine::clock().wallSeconds(), 42);
    manual.advanceWall(8);
    EXPECT_EQ(engine::clock().wallSeconds(), 50);
    // The clock is a local object, so it must be uninstalled before it goes out of scope.
    engine::setClock(nullptr);
    EXPECT_NEAR(static_cast<double>(engine::clock().wallSeconds()),
                static_cast<double>(std::time(nullptr)), 5.0);
}
