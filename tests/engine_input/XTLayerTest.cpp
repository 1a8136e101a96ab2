// The gesture layer: callbacks in layer points, one-by-one hit testing, and the thresholds that
// tell swipes, long taps, taps and double taps apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/XTLayer.h"
#include "engine_input/InputTestScene.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

std::string point(Vec2 p) {
    // Rounds rather than cuts off, so a coordinate that float arithmetic leaves just under 50
    // still prints as 50 and the logs can be compared as text.
    return std::to_string(static_cast<int>(std::lround(p.x))) + "," +
           std::to_string(static_cast<int>(std::lround(p.y)));
}

// Writes down the callbacks it gets. A colon introduces a point or a distance and a star a number
// of touches, which keeps the two forms of began and moved apart in the log.
class GestureProbe : public XTLayer {
public:
    explicit GestureProbe(Log& log) : log_(log) {}

    void xtTouchesBegan(Vec2 p) override { log_.push_back("began:" + point(p)); }
    void xtTouchesBegan(const std::vector<Touch*>& t) override {
        log_.push_back("began*" + std::to_string(t.size()));
    }
    void xtTouchesMoved(Vec2 p) override { log_.push_back("moved:" + point(p)); }
    void xtTouchesMoved(const std::vector<Touch*>& t) override {
        log_.push_back("moved*" + std::to_string(t.size()));
    }
    void xtTouchesEnded(Vec2 p) override { log_.push_back("ended:" + point(p)); }
    void xtTapGesture(Vec2 p) override { log_.push_back("tap:" + point(p)); }
    void xtDoubleTapGesture(Vec2 p) override { log_.push_back("double:" + point(p)); }
    void xtLongTapGesture(Vec2 p) override { log_.push_back("longtap:" + point(p)); }
    void xtLongTouchGesture(Vec2 p) override { log_.push_back("longtouch:" + point(p)); }
    void xtSwipeGesture(SwipeDirection direction, float distance, float) override {
        // Indexed by the enum's value, so the names must stay in the order of the SwipeDirection
        // enumerators.
        static const char* names[] = {"left", "right", "up", "down"};
        log_.push_back(std::string("swipe:") + names[static_cast<int>(direction)] + ":" +
                       std::to_string(static_cast<int>(std::lround(distance))));
    }

private:
    Log& log_;
};

// Only the gestures, not the touch callbacks.
Log gestures(const Log& log) {
    Log out;
    for (const std::string& line : log) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        if (line.rfind("began", 0) != 0 && line.rfind("moved", 0) != 0 &&
            line.rfind("ended", 0) != 0) {
            out.push_back(line);
        }
    }
    return out;
}

class XTLayerTest : public InputTestScene {
protected:
    void SetUp() override {
        InputTestScene::SetUp();
        layer_ = makeAutoreleased<GestureProbe>(log_);
        layer_->xtTouchEnabled(true);
        scene_->addChild(layer_);
    }

    // One finger from `from`, held `heldSeconds`, lifted at `to`; then the tap wait passes.
    void stroke(Vec2 from, Vec2 to, double heldSeconds) {
        input().touchBegan(0, from);
        // Moves the clock without running timers. The held time is seen at the lift, but the
        // long-touch timer does not fire, so a two-second hold logs only "longtap".
        clock_.advance(heldSeconds);
        input().touchMoved(0, to);
        input().touchEnded(0, to);
        // Runs the timers too, so a single tap waiting for a possible second one is reported
        // before the test looks.
        advance(XTLayer::kTapWaitSeconds);
    }

    Log log_;
    GestureProbe* layer_ = nullptr;
};

TEST_F(XTLayerTest, TouchCallbacksReportTheFirstTouchInLayerPoints) {
    // Screen point (150,70) becomes (50,20) in the layer. Began and moved log both the point and
    // the set form; ended logs only the point because the probe does not override its set form.
    layer_->setPosition(100, 50);
    input().touchBegan(0, {150, 70});
    input().touchMoved(0, {160, 90});
    input().touchEnded(0, {160, 90});
    EXPECT_EQ(log_, (Log{"began:50,20", "began*1", "moved:60,40", "moved*1", "ended:60,40"}));
}

struct GestureCase {
    std::string name;
    // An offset from the start point, not a place on screen.
    Vec2 move;
    double heldSeconds;
    Log expected;
};

class XTLayerGestureTable : public XTLayerTest,
                            public ::testing::WithParamInterface<GestureCase> {};

TEST_P(XTLayerGestureTable, RecognisesTheGesture) {
    const GestureCase& c = GetParam();
    // From here every move in the table stays inside the design area. Gestures report the lift
    // point, so a move of (300,0) held 2.5 seconds gives "longtap:600,200". The same move is a
    // swipe at 0.499 seconds and nothing at 0.5, being too long for a tap.
    const Vec2 start{300, 200};
    stroke(start, start + c.move, c.heldSeconds);
    EXPECT_EQ(gestures(log_), c.expected);
}

// The design area is 960 x 540: 30 % is 288 points across and 162 up.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, XTLayerGestureTable,
    ::testing::Values(GestureCase{"ThirtyPercentAcrossIsSwipe", {288, 0}, 0.1, {"swipe:right:288"}},
                      GestureCase{"TwentyNinePercentIsNoSwipe", {278.4f, 0}, 0.1, {}},
                      GestureCase{"SwipeLeft", {-300, 0}, 0.1, {"swipe:left:300"}},
                      GestureCase{"ThirtyPercentUpUsesTheHeight", {0, 162}, 0.1, {"swipe:up:162"}},
                      GestureCase{"TwentyNinePercentUpIsNoSwipe", {0, 156.6f}, 0.1, {}},
                      GestureCase{"SwipeDown", {10, -170}, 0.1, {"swipe:down:170"}},
                      GestureCase{"MainAxisDecides", {300, 200}, 0.1, {"swipe:right:300"}},
                      GestureCase{"SwipeIn499Milliseconds", {300, 0}, 0.499, {"swipe:right:300"}},
                      GestureCase{"NoSwipeAt500Milliseconds", {300, 0}, 0.5, {}},
                      GestureCase{"LongTapAt2000Milliseconds", {0, 0}, 2.0, {"longtap:300,200"}},
                      GestureCase{"TapAt1999Milliseconds", {0, 0}, 1.999, {"tap:300,200"}},
                      GestureCase{"LongTapEvenAfterALongMove", {300, 0}, 2.5, {"longtap:600,200"}},
                      GestureCase{"TapAfterMovingFourteenPoints", {14, 0}, 0.1, {"tap:314,200"}},
                      GestureCase{"NoTapAfterMovingFifteenPoints", {15, 0}, 0.1, {}},
                      GestureCase{"NoTapAfterMovingFifteenPointsUp", {0, -15}, 0.1, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(XTLayerTest, DragAwayAndBackIsNoTap) {
    input().touchBegan(0, {100, 100});
    // Thirty points is past the tap limit. Coming back makes the net distance zero, so the layer
    // has to remember that the finger strayed.
    input().touchMoved(0, {130, 100});
    input().touchMoved(0, {100, 100});
    input().touchEnded(0, {100, 100});
    advance(1);
    EXPECT_EQ(gestures(log_), Log{});
}

TEST_F(XTLayerTest, TapComesOnlyAfterTheWait) {
    tap({10, 10});
    // A tap is held back in case a second follows. Nothing is reported after 0.24 seconds, and the
    // next 0.01 completes the wait of 0.25.
    advance(0.24);
    EXPECT_EQ(gestures(log_), Log{});
    advance(0.01);
    EXPECT_EQ(gestures(log_), Log{"tap:10,10"});
}

struct TapGapCase {
    std::string name;
    double gap;
    Log expected;
};

class XTLayerTapGapTable : public XTLayerTest, public ::testing::WithParamInterface<TapGapCase> {};

TEST_P(XTLayerTapGapTable, TwoTapsApart) {
    tap({10, 10});
    // The taps themselves take no clock time, so this is the whole time between them. At 0.25 the
    // first tap's timer fires here and the second tap starts afresh; at 0.1 the pair becomes one
    // double tap, reported at the second point.
    advance(GetParam().gap);
    tap({20, 20});
    advance(XTLayer::kTapWaitSeconds);
    EXPECT_EQ(gestures(log_), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, XTLayerTapGapTable,
    ::testing::Values(TapGapCase{"QuickSecondTapIsDouble", 0.1, {"double:20,20"}},
                      TapGapCase{"JustInsideTheWaitIsDouble", 0.24, {"double:20,20"}},
                      TapGapCase{"AfterTheWaitTwoSingleTaps", 0.25, {"tap:10,10", "tap:20,20"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(XTLayerTest, AViewThatTakesOnlyTapsGetsADoubleTapAsATap) {
    // Overrides only the tap, so a double tap has to arrive through the base class. The expected
    // log has one entry, at the second point, not one for each tap.
    struct TapsOnly : XTLayer {
        explicit TapsOnly(Log& log) : log_(log) { xtTouchEnabled(true); }
        void xtTapGesture(Vec2 p) override { log_.push_back("tap:" + point(p)); }
        Log& log_;
    };
    // Leaves the new layer as the only one writing to the log.
    layer_->removeFromParent();
    scene_->addChild(makeAutoreleased<TapsOnly>(log_));
    tap({10, 10});
    advance(0.1);
    tap({20, 20});
    advance(XTLayer::kTapWaitSeconds);
    EXPECT_EQ(gestures(log_), Log{"tap:20,20"});
}

TEST_F(XTLayerTest, LongTouchWhileStillDown) {
    input().touchBegan(0, {50, 60});
    advance(1.9);
    EXPECT_EQ(gestures(log_), Log{});
    // Completes two seconds with the finger still down, so the timer reports the long touch. The
    // lift then adds a long tap: one hold gives both gestures.
    advance(0.1);
    EXPECT_EQ(gestures(log_), Log{"longtouch:50,60"});
    input().touchEnded(0, {50, 60});
    EXPECT_EQ(gestures(log_), (Log{"longtouch:50,60", "longtap:50,60"}));
}

TEST_F(XTLayerTest, MovingCancelsTheLongTouch) {
    input().touchBegan(0, {50, 60});
    // Twenty points is beyond the tap limit, so the long touch is dropped although the finger
    // stays down well past two seconds.
    input().touchMoved(0, {70, 60});
    advance(3);
    EXPECT_EQ(gestures(log_), Log{});
}

TEST_F(XTLayerTest, OnlyTheFirstFingerMakesGestures) {
    input().touchBegan(0, {10, 10});
    input().touchBegan(1, {500, 10});
    // A 400-point move would be a swipe if this finger counted. It must neither make a gesture nor
    // spoil the first finger's tap.
    input().touchMoved(1, {900, 10});
    input().touchEnded(1, {900, 10});
    input().touchEnded(0, {10, 10});
    advance(XTLayer::kTapWaitSeconds);
    EXPECT_EQ(gestures(log_), Log{"tap:10,10"});
}

TEST_F(XTLayerTest, MovesListEveryFingerDownForAPinch) {
    input().touchBegan(0, {100, 100});
    input().touchBegan(1, {300, 100});
    log_.clear();
    // Only finger 1 moves, yet the set holds both and the point is still that of finger 0. After
    // finger 0 lifts, finger 1 becomes the first and the set shrinks to one.
    input().touchMoved(1, {320, 100});
    input().touchEnded(0, {100, 100});
    input().touchMoved(1, {330, 100});
    EXPECT_EQ(log_, (Log{"moved:100,100", "moved*2", "ended:100,100", "moved:330,100", "moved*1"}));
}

TEST_F(XTLayerTest, FingerLostWhileDisabledDoesNotBlockLaterGestures) {
    input().touchBegan(0, {100, 100});
    layer_->xtTouchEnabled(false);
    // The disabled layer does not hear this lift. If it still remembered finger 0 when enabled
    // again, the tap by finger 1 would count as a second finger and be ignored.
    input().touchEnded(0, {100, 100});
    layer_->xtTouchEnabled(true);
    tap({50, 50}, 1);
    advance(XTLayer::kTapWaitSeconds);
    EXPECT_EQ(gestures(log_), Log{"tap:50,50"});
}

TEST_F(XTLayerTest, OneByOneCountsOnlyTouchesThatBeginInside) {
    // The mode is changed after touches were enabled in SetUp and must apply to the next touch.
    layer_->xtTouchMode(InputHandler::Mode::OneByOne);
    layer_->setContentSize({100, 100});
    layer_->setPosition(200, 200);
    // The layer covers 200..300 both ways, so this touch begins outside and logs nothing, not even
    // a began. The tap at (250,250) is inside, at layer point (50,50).
    tap({150, 150});
    advance(XTLayer::kTapWaitSeconds);
    EXPECT_TRUE(log_.empty());
    tap({250, 250});
    advance(XTLayer::kTapWaitSeconds);
    EXPECT_EQ(log_, (Log{"began:50,50", "began*1", "ended:50,50", "tap:50,50"}));
}

TEST_F(XTLayerTest, BeganTouchCatchingKeepsTheTouchFromLayersBelow) {
    Log belowLog;
    GestureProbe* below = makeAutoreleased<GestureProbe>(belowLog);
    below->xtTouchEnabled(true);
    below->xtTouchMode(InputHandler::Mode::OneByOne);
    scene_->addChild(below, -1);
    layer_->xtTouchMode(InputHandler::Mode::OneByOne);

    tap({10, 10});
    // The entries are the began point, the began set and the ended point. The clock has not moved,
    // so no tap is reported yet. They show that the upper layer lets touches through until
    // catching is turned on.
    EXPECT_EQ(belowLog.size(), 3u);
    belowLog.clear();
    layer_->setBeganTouchCatching(true);
    tap({10, 10});
    EXPECT_TRUE(belowLog.empty());
}

TEST_F(XTLayerTest, LayerTakenOutBeforeTheWaitGivesNoTap) {
    tap({10, 10});
    // Taken out while the tap is still waiting for its timer; leaving the scene must drop that
    // pending tap.
    layer_->removeFromParent();
    advance(1);
    EXPECT_EQ(gestures(log_), Log{});
}

}  // namespace
