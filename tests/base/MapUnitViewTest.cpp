// Soldiers on the base: standing ones start their idle loop at random, walkers keep 61.5 points
// a second.
#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "base/MapUnitView.h"
#include "engine/scene/Sprite.h"

namespace {

using MapUnitViewTest = base_testing::BaseTest;

// Puts single soldier figures on the test layer, without opening the base, and lets time run. The
// first vector places the view; the second is the offset to walk, which moves the sprite inside
// the view, so arrival shows in the sprite's own position.
TEST_F(MapUnitViewTest, AWalkOf123PointsTakesTwoSeconds) {
    auto* walker = engine::makeAutoreleased<MapUnitView>(layer, "marine", engine::Vec2{100, 40},
                                                         engine::Vec2{123, 0});
    EXPECT_TRUE(walker->isWalking());
    EXPECT_TRUE(walker->getSprite()->isFlippedX() == false);
    // 123 / 61.5 = 2 seconds, so the walk is checked just before its end, at 1.9, and just after
    // it, at 2.1.
    run(1.9);
    EXPECT_TRUE(walker->isWalking());
    run(0.2);
    EXPECT_FALSE(walker->isWalking());
    EXPECT_FLOAT_EQ(walker->getSprite()->getPositionX(), 123);
}

TEST_F(MapUnitViewTest, WalkingLeftMirrorsTheFigureUntilItArrives) {
    auto* walker = engine::makeAutoreleased<MapUnitView>(layer, "marine", engine::Vec2{300, 40},
                                                         engine::Vec2{-61.5f, 0});
    EXPECT_TRUE(walker->getSprite()->isFlippedX());
    // The 61.5 points to the left take one second.
    run(1.1);
    EXPECT_FALSE(walker->isWalking());
    EXPECT_FALSE(walker->getSprite()->isFlippedX());
}

TEST_F(MapUnitViewTest, StandingFiguresStayPutAndLowerOnesAreDrawnInFront) {
    // The offset {-1, -1} marks a standing figure and is not walked.
    auto* high = engine::makeAutoreleased<MapUnitView>(layer, "marine", engine::Vec2{100, 120},
                                                       engine::Vec2{-1, -1});
    auto* low = engine::makeAutoreleased<MapUnitView>(layer, "marine", engine::Vec2{100, 30},
                                                      engine::Vec2{-1, -1});
    EXPECT_FALSE(high->isWalking());
    run(1.0);
    EXPECT_FLOAT_EQ(high->getPositionX(), 100);
    // The figure at y 30 must have the strictly greater order, so the result does not rest on
    // which was added first.
    EXPECT_GT(low->getZOrder(), high->getZOrder());
}

}  // namespace
