// The map-edge test and the bounce point of the edge detector.
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/BattleRandom.h"
#include "battle/WallDetector.h"

namespace {

// Gives a detector that knows the map size, which the edge tests below compare against.
WallDetector detectorOn(float width, float height) {
    WallDetector detector;
    detector.setMapWidth(width);
    detector.setMapHeight(height);
    return detector;
}

}  // namespace

TEST(WallDetectorTest, PointOutOfMapByTheBoxCorners) {
    const WallDetector detector = detectorOn(960, 540);
    struct Case {
        float x;
        bool outside;
    };
    // A 40-point box: its left corners at x - 20.
    const Case cases[] = {{15, true}, {20, true}, {25, false}, {959 + 20, false}, {960 + 20, true}};
    // The corner touching 0 counts as outside, so x 20 is out and x 25 is in. On the right, x 979
    // is still in although the box reaches 999; it is out once its left corner arrives at 960.
    for (const Case& c : cases) {
        EXPECT_EQ(detector.checkPointOutMap({c.x, 270}, 40, 60), c.outside) << c.x;
    }
}

TEST(WallDetectorTest, TouchingTheLeftWallRecordsTheEdgeOnce) {
    battletest::SmallWorld field;
    const Wall left(&field.world(), -10, 0, 10, 540);
    WallDetector detector = detectorOn(960, 540);
    detector.checkWall(&left, 15, 270, 40, 60);
    // The second touch adds nothing, as the sides are kept in a set.
    detector.checkWall(&left, 12, 270, 40, 60);
    EXPECT_EQ(detector.getConnection(), std::set<WallDetector::Connect>{WallDetector::LEFT});

    WallDetector clear = detectorOn(960, 540);
    clear.checkWall(&left, 400, 270, 40, 60);
    EXPECT_FALSE(clear.hasConnections());
}

TEST(WallDetectorTest, BounceFromTheBottomLeftCorner) {
    battletest::SmallWorld field;
    const Wall left(&field.world(), -10, 0, 10, 540);
    WallDetector detector = detectorOn(960, 540);
    // With a height of 60 the box reaches down to y -10, so the bottom side is recorded too,
    // although only the left wall was passed in.
    detector.checkWall(&left, 15, 20, 40, 60);
    ASSERT_TRUE(detector.leftConnection() && detector.botConnection());

    const engine::Vec2 point = detector.findPoint(&field.world(), {15, 20}, {40, 60});
    EXPECT_FLOAT_EQ(point.x, 15 + 2 * 40);
    EXPECT_FLOAT_EQ(point.y, 20 + 1.5f * 60);
    // Finding the point uses up the recorded sides, so the next contact starts afresh.
    EXPECT_FALSE(detector.hasConnections());
}

TEST(WallDetectorTest, BounceTooNearTheEdgeLandsOneWidthIn) {
    WallDetector detector = detectorOn(960, 540);
    // No side touched: x starts from 0, which is inside half a width of the edge.
    const engine::Vec2 point = detector.findPoint(nullptr, {300, 270}, {40, 60});
    EXPECT_FLOAT_EQ(point.x, 40);
}

TEST(WallDetectorTest, BounceBelowTheBottomEdgeStaysDefined) {
    BattleRandom::instance().seed(3);
    WallDetector detector = detectorOn(960, 540);
    // The start lies below the map and y may depend on a random draw, so only a finite result is
    // required.
    const engine::Vec2 point = detector.findPoint(nullptr, {300, -40}, {40, 60});
    EXPECT_TRUE(std::isfinite(point.y));
}
