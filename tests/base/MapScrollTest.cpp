// Dragging the base: the strip follows at 1.5 times the finger, the landscape behind at a fifth,
// and a drag that would uncover an edge of the screen is refused as a whole.
#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "base/MapBackgroundView.h"

namespace {

using MapScrollTest = base_testing::BaseTest;

// The first test checks the strip's width and its buildings; the others open the base, send drags
// through the driver and read back positions. Position 0 is the start of the strip, and negative
// values mean it has been pulled left to show what lies further right.
TEST_F(MapScrollTest, StripIsWiderThanTheScreenAndHoldsTheFiveBuildings) {
    openBase();
    const MapMenuList* strip = builds()->getMenuListView();
    EXPECT_GT(strip->getContentSize().width, 960);
    for (int type : {1, 2, 3, 5, 6})
        EXPECT_NE(building(type), nullptr) << type;
    EXPECT_EQ(builds()->getModels().size(), 5u);
}

TEST_F(MapScrollTest, DragLeftMovesTheStripAndTheBackgroundBehindIt) {
    openBase();
    // The finger moves by -100 points, so the strip moves by -100 * 1.5 = -150 and the background
    // by -100 / 5 = -20.
    driver->drag({600, 300}, {500, 300}, 10);
    EXPECT_FLOAT_EQ(builds()->getMenuListView()->getPositionX(), -150);
    EXPECT_FLOAT_EQ(map()->getBackgroundView()->getPositionX(), -20);
}

TEST_F(MapScrollTest, DragThatWouldUncoverTheLeftEdgeIsRefusedWhole) {
    openBase();
    // From the start, 100 points to the right would put the strip at +150 and open a gap on its
    // left.
    driver->drag({300, 300}, {400, 300}, 1);
    EXPECT_FLOAT_EQ(builds()->getMenuListView()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(map()->getBackgroundView()->getPositionX(), 0);
    EXPECT_FALSE(MapBackgroundView::canMove);
}

TEST_F(MapScrollTest, DragPastTheRightEndIsRefusedNotClamped) {
    openBase();
    MapMenuList* strip = builds()->getMenuListView();
    strip->goToEnd();
    const float end = strip->getPositionX();
    EXPECT_FLOAT_EQ(end, 960 - strip->getContentSize().width);
    // Ten points to the left would carry the strip 15 points beyond its end.
    driver->drag({500, 300}, {490, 300}, 1);
    EXPECT_FLOAT_EQ(strip->getPositionX(), end);
    strip->goToStart();
    EXPECT_FLOAT_EQ(strip->getPositionX(), 0);
}

TEST_F(MapScrollTest, AnOpenWindowFreezesTheStrip) {
    openBase();
    // No window is opened here: the flag is cleared directly, and the background has to stop along
    // with the strip.
    builds()->getMenuListView()->setMoving(false);
    driver->drag({600, 300}, {500, 300}, 10);
    EXPECT_FLOAT_EQ(builds()->getMenuListView()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(map()->getBackgroundView()->getPositionX(), 0);
}

}  // namespace
