// The overlay: what each touch does, the hole, the guide, the arrow, the skip button, and how a
// step looks.
#include <algorithm>
#include <cmath>

#include "TutorialTestSupport.h"
#include "engine/render/Image.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "tutorial/ArrowView.h"
#include "tutorial/BlockView.h"
#include "tutorial/DialogView.h"
#include "ui/WindowView.h"

namespace {

using tutorial_testing::TutorialTest;

// The tests start a tutorial by its number and step, touch the screen through the driver, and then
// read both the overlay's parts and the counters of plain buttons placed under it. A touch that
// the cover swallows therefore shows up as a counter still at zero.
class TutorialLayerTest : public TutorialTest {
protected:
    bool dialogShown() const { return overlay->getDialogView()->isVisible(); }
    // A hole is a filled polygon in the stencil of the cover's clipper, so the polygon count tells
    // whether the cover is whole (0) or cut (1).
    std::size_t holes() const {
        return overlay->getBlockView()->getClipper()->getStencil()->getFilledPolygons().size();
    }
};

// One button stands in the hole and one outside it, each with its own counter. The step is read
// after both taps, so it also shows that pressing the button in the hole does not by itself move
// the tutorial on.
TEST_F(TutorialLayerTest, AStepWithAHoleLetsOnlyTapsInsideItThrough) {
    int inside = 0, outside = 0;
    buttonAt({200, 150}, inside);
    buttonAt({600, 400}, outside);
    tutorials()->startTutorial(1, 2);
    EXPECT_EQ(holes(), 1u);
    EXPECT_FALSE(overlay->isTapContinues());

    tapAt({200, 150});
    EXPECT_EQ(inside, 1);
    tapAt({600, 400});
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), 2) << "taps elsewhere do not advance";
}

TEST_F(TutorialLayerTest, ADialogOnlyStepAdvancesOnAnyTapWhichReachesNothingElse) {
    int presses = 0;
    buttonAt({600, 400}, presses);
    tutorials()->startTutorial(1, 1);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(overlay->getDialogView()->getText(), "Welcome, commander.");
    EXPECT_TRUE(overlay->isTapContinues());

    tapAt({600, 400});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), 2);
    EXPECT_FALSE(dialogShown());
}

// This step has a hole as well as a dialog, and the tap lands outside the hole. Hiding the dialog
// and advancing are thus separate results of a touch: the first happens here, the second does not.
TEST_F(TutorialLayerTest, TheFirstTapHidesTheDialogEvenWhenItDoesNotAdvance) {
    tutorials()->startTutorial(3, 1);
    EXPECT_TRUE(dialogShown());
    tapAt({400, 400});
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), 1);
}

TEST_F(TutorialLayerTest, TheDialogComesBackOnceTheFingerIsOffAndTheStepStaysTheSame) {
    tutorials()->startTutorial(3, 1);
    driver->hold({400, 400}, 2.0);
    EXPECT_FALSE(dialogShown()) << "hidden while the finger is down";
    // The wait is counted from the end of the hold; the extra tenth of a second carries it just
    // past the delay.
    run(TutorialLayer::kDialogReturnSeconds + 0.1f);
    EXPECT_TRUE(dialogShown());
    // Hidden by a touch that leads on, it stays away: the next step shows its own.
    tutorials()->startTutorial(1, 1);
    tapAt({600, 400});
    run(2);
    EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), 2);
    EXPECT_FALSE(dialogShown()) << "the second step has no dialog";
}

// The cover stays whole for such a rectangle, so the button gets nothing and the tap counts as one
// on a step without a hole. As the tutorial has a single step, advancing completes it.
TEST_F(TutorialLayerTest, ARectangleStartingAtXZeroCutsNoHoleAndLetsNoTapThrough) {
    int presses = 0;
    buttonAt({100, 150}, presses);
    tutorials()->startTutorial(2, 1);
    EXPECT_EQ(holes(), 0u);
    tapAt({100, 150});
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(ProfileManager::getInstance()->isCompliteTutorial(2))
        << "with no hole and no arrow the tap advances past the only step";
}

TEST_F(TutorialLayerTest, TheGuideStandsRightUnlessTheHolesCornerFallsOnIt) {
    struct Case {
        int tutorial;
        int side;
        bool mirrored;
        engine::TextAlign text;
    };
    // The first case is repeated last on the same overlay, to show that the flip, the side and the
    // text alignment set for tutorial 3 are undone again.
    for (const Case c : {Case{1, BlockView::kManRight, false, engine::TextAlign::Left},
                         Case{3, BlockView::kManLeft, true, engine::TextAlign::Right},
                         Case{1, BlockView::kManRight, false, engine::TextAlign::Left}}) {
        tutorials()->startTutorial(c.tutorial, 1);
        const BlockView* block = overlay->getBlockView();
        ASSERT_NE(block->getMan(), nullptr);
        const engine::Sprite* man = block->getMan();
        const engine::Size size = man->getContentSize();
        EXPECT_TRUE(man->isVisible()) << c.tutorial;
        EXPECT_EQ(block->getManAligment(), c.side) << c.tutorial;
        EXPECT_EQ(man->isFlippedX(), c.mirrored) << c.tutorial;
        // The expected position is the picture's centre, with its edge flush against the screen's.
        // A guide 200 wide would stand at x = 860 on the right and at x = 100 on the left.
        const float x = c.mirrored ? size.width / 2 : 960 - size.width / 2;
        EXPECT_EQ(man->getPosition(), engine::Vec2(x, size.height / 2)) << c.tutorial;
        EXPECT_EQ(overlay->getDialogView()->getLabel()->getAlignment(), c.text) << c.tutorial;
    }
    tutorials()->startTutorial(1, 2);
    EXPECT_FALSE(overlay->getBlockView()->getMan()->isVisible()) << "no dialog, no guide";
}

TEST_F(TutorialLayerTest, ThePointingArrowBobsAwayFromItsSpotAndBack) {
    tutorials()->startTutorial(1, 2);
    const ArrowView* arrow = overlay->getArrowView();
    ASSERT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getType(), ArrowView::POINT);
    EXPECT_EQ(arrow->getPosition(), engine::Vec2(300, 100));
    const engine::Sprite* sprite = arrow->getArrow();
    EXPECT_FLOAT_EQ(sprite->getRotation(), -45) << "\"left\" tilts the other way";
    const engine::Vec2 start = sprite->getPosition();
    EXPECT_EQ(start, engine::Vec2(0, sprite->getContentSize().height / 2));

    // The sprite moves inside the arrow view, whose own position stays on the spot. One second
    // takes it out by kBob to the left and up, the next brings it back, so a full bob lasts two
    // seconds.
    run(1.0);
    EXPECT_NEAR(sprite->getPositionX() - start.x, -ArrowView::kBob, 0.5);
    EXPECT_NEAR(sprite->getPositionY() - start.y, ArrowView::kBob, 0.5);
    run(1.0);
    EXPECT_NEAR(sprite->getPosition().distance(start), 0, 0.5);

    tutorials()->stopTutorial();
    overlay->disable();
    EXPECT_FALSE(arrow->isVisible());
    // Hiding the view is not enough: an action left running would go on moving the sprite out of
    // sight, and the next step's arrow would not begin from its proper place.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(TutorialLayerTest, AMovingArrowTravelsItsLine) {
    tutorials()->startTutorial(3, 2);
    const ArrowView* arrow = overlay->getArrowView();
    EXPECT_EQ(arrow->getType(), ArrowView::LINE);
    EXPECT_EQ(arrow->getPosition(), engine::Vec2(200, 300));
    const engine::Sprite* sprite = arrow->getArrow();
    EXPECT_FLOAT_EQ(sprite->getRotation(), 45);
    const engine::Vec2 start = sprite->getPosition();
    run(1.0);
    // The view stays at the line's start, x = 200, while the sprite inside it travels 300 to the
    // right in one second at the same height.
    EXPECT_NEAR(sprite->getPositionX() - start.x, 300, 1);
    EXPECT_NEAR(sprite->getPositionY(), start.y, 0.5);
    EXPECT_FALSE(overlay->isTapContinues());
}

TEST_F(TutorialLayerTest, AHoleCutForAButtonPointsAtItsLowerRightCorner) {
    int inside = 0;
    buttonAt({450, 325}, inside);
    tutorials()->startTutorial(1, 1);
    // Step 1 is a dialog that any tap would move on. The rectangle given here changes that while
    // the step is running: its right edge is 400 + 100 = 500 and its lower edge 300, hence the
    // arrow at (500, 300).
    tutorials()->setEreaseWithArrow({400, 300, 100, 50});
    EXPECT_EQ(overlay->getArrowView()->getPosition(), engine::Vec2(500, 300));
    EXPECT_EQ(holes(), 1u);

    tapAt({700, 100});
    EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), 1) << "the hole takes over from the dialog";
    tapAt({450, 325});
    EXPECT_EQ(inside, 1);
}

// The screen box of the arrow's picture, turned as it is drawn.
engine::Rect arrowBox(const ArrowView& view) {
    const engine::Sprite* sprite = view.getArrow();
    const engine::Size size = sprite->getContentSize();
    // The limits start far outside the screen so that the first corner replaces them all. All four
    // corners are needed because the sprite is rotated: turned by 45 degrees, a 100 x 100 picture
    // fills a box about 141 wide.
    float minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const engine::Vec2 corner :
         {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
          engine::Vec2(size.width, size.height)}) {
        const engine::Vec2 p = sprite->convertToWorldSpace(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

TEST_F(TutorialLayerTest, AHoleAtTheRightEdgeGetsItsArrowFromTheLeftWhollyOnScreen) {
    tutorials()->startTutorial(1, 1);
    // The hole ends at x = 855 + 85 = 940, which leaves 20 points to the screen's edge, too few
    // for an arrow on its right.
    const engine::Rect hole{855, 20, 85, 85};
    tutorials()->setEreaseWithArrow(hole);
    const ArrowView* arrow = overlay->getArrowView();
    EXPECT_FLOAT_EQ(arrow->getArrow()->getRotation(), -45) << "mirrored";
    // The box is measured at rest and again one second later, at the far end of the bob. The arrow
    // may overlap the hole by up to 20 points, here as far as x = 875.
    for (int half = 0; half < 2; ++half) {
        const engine::Rect box = arrowBox(*arrow);
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), 960) << "the arrow stays on screen as it bobs";
        EXPECT_LE(box.maxY(), 540);
        EXPECT_LE(box.maxX(), hole.minX() + 20) << "the arrow keeps off the button";
        run(1.0);
    }

    // The same overlay then gets a hole with room, so a mirrored arrow must turn back to its usual
    // side and tilt.
    tutorials()->setEreaseWithArrow({400, 300, 100, 50});
    EXPECT_EQ(arrow->getPosition(), engine::Vec2(500, 300)) << "a hole with room keeps its arrow";
    EXPECT_FLOAT_EQ(arrow->getArrow()->getRotation(), 45);
}

TEST_F(TutorialLayerTest, WhatTheScreenDrawsOverTheTutorialTakesItsTouchesFirst) {
    int above = 0, below = 0;
    buttonAt({600, 400}, below);
    // The order is set on the button's parent, since that is what is drawn among the cover's
    // neighbours. Both buttons share one spot, so the order alone decides which of them, or the
    // cover, hears the tap.
    buttonAt({600, 400}, above)->getParent()->setZOrder(TutorialLayer::kBlockZ + 100);
    tutorials()->startTutorial(1, 1);
    tapAt({600, 400});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), 1) << "the cover never saw the tap";
    EXPECT_TRUE(dialogShown());
}

TEST_F(TutorialLayerTest, TheSkipButtonCompletesTheRunningTutorial) {
    tutorials()->startTutorial(1, 2);
    driver->step();
    EXPECT_NE(driver->findText("Skip"), nullptr);
    tapOn(overlay->getBlockView()->getSkipButton());
    EXPECT_FALSE(tutorials()->isNowTutorial());
    // Skipping from step 2 marks the whole tutorial complete in the profile, not merely stopped.
    // The overlay must also be inactive and hidden, or its cover would remain over the screen.
    EXPECT_TRUE(ProfileManager::getInstance()->isCompliteTutorial(1));
    EXPECT_FALSE(overlay->isActive());
    EXPECT_FALSE(overlay->getBlockView()->isVisible());
}

TEST_F(TutorialLayerTest, WindowsDoNotCloseWhileATutorialRuns) {
    auto* window = engine::makeAutoreleased<WindowView>(overlay);
    window->setBackgroundImage("confirm_window_background");
    window->setCloseImage("confirm_window_no_btn");
    tutorials()->startTutorial(1, 2);
    // The same call is made twice, and the running tutorial is the only difference: the first
    // leaves the window on its parent, the second takes it off. No frame is run in between, as the
    // window is autoreleased and may not outlive one once it has no parent.
    window->close(nullptr);
    EXPECT_EQ(window->getParent(), overlay);
    tutorials()->stopTutorial();
    window->close(nullptr);
    EXPECT_EQ(window->getParent(), nullptr);
}

// Design points to the pixel of a 960 x 540 capture.
engine::Color4B pixel(const engine::Image& image, float x, float y) {
    const int column = static_cast<int>(x);
    // Design points count upwards from the bottom and image rows downwards from the top, so y = 40
    // is row 500. A y of 0 would give row 540, one past the last, so y must be above 0.
    const int row = static_cast<int>(540 - y);
    // Rows follow one another with four bytes to a pixel: (780, 40) begins at (500 * 960 + 780) *
    // 4 = 1923120.
    const std::size_t at = (static_cast<std::size_t>(row) * image.width + column) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

TEST_F(TutorialLayerTest, AScreenshotShowsTheCoverDarkEverywhereButTheHole) {
    constexpr uint8_t kGround = 220;
    // A light, opaque grey lies under everything, so the cover's darkening is easy to measure and
    // the red channel alone can stand for the brightness.
    overlay->addChild(engine::LayerColor::create({kGround, kGround, kGround, 255}), -1);
    tutorials()->startTutorial(3, 1);  // the hole in the lower-right corner, over the dialog band
    const engine::Image image = driver->capture();
    // pixel() takes one image pixel for one design point, so another width would make it read the
    // wrong places.
    ASSERT_EQ(image.width, 960);
    driver->screenshot("/tmp/toolkit_tutorial_step.png");

    // This is the ground seen through a black cover: an alpha of 128, for instance, would leave
    // 220 * 127 / 255, rounded to 110.
    const int covered =
        static_cast<int>(std::lround(kGround * (255.0 - BlockView::kCoverAlpha) / 255));
    struct Case {
        engine::Vec2 point;
        int red;
    };
    for (const Case c :
         {Case{{780, 40}, kGround}, Case{{890, 110}, kGround},   // inside the hole
          Case{{600, 450}, covered}, Case{{300, 300}, covered},  // the cover alone
          Case{{750, 70}, -1}, Case{{830, 130}, -1}}) {          // beside the hole, in the band
        const engine::Color4B actual = pixel(image, c.point.x, c.point.y);
        // A red of -1 marks points in the dialog's band, where the exact shade is not worked out.
        // They need only be darker than the cover alone, while the others must match within 3
        // levels.
        if (c.red >= 0) {
            EXPECT_NEAR(actual.r, c.red, 3) << c.point.x << "," << c.point.y;
        } else {
            EXPECT_LT(actual.r, covered) << c.point.x << "," << c.point.y;
        }
    }
}

}  // namespace
