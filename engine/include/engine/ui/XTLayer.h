// The gesture layer: touch callbacks in the layer's own points, and taps, double taps, long taps,
// swipes and long touches recognised from the first finger of each gesture.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

// Interactive views derive from it and override the callbacks they need (all empty by default).
// Touches reach it once xtTouchEnabled(true) is called and while it is in the running scene.
// Recognition, when the first finger of a gesture lifts:
// - a swipe: a move along its main axis of at least 30 % of the design area's size on that axis,
//   in less than 500 ms;
// - otherwise a long tap: the finger was down 2000 ms or more;
// - otherwise a tap, if the finger never went 15 points or more from where it began (a longer
//   move is a drag and ends any run of taps). 0.25 s after the last tap of a run, one tap gives
//   xtTapGesture and two or more give xtDoubleTapGesture, which is a tap too unless a view says
//   otherwise: a view that takes taps never loses one that came quickly after another.
// A long touch is reported while the first finger is still down, 2 s after it began, if it has
// not gone 15 points from its start. Times come from engine::clock(); the waits run on the
// scheduler.
class XTLayer : public Layer {
public:
    enum class SwipeDirection { Left, Right, Up, Down };

    static constexpr float kSwipeShareOfScreen = 0.3f;
    static constexpr int kSwipeMaxMilliseconds = 500;
    static constexpr int kLongTapMilliseconds = 2000;
    static constexpr float kTapMaxMove = 15;
    static constexpr float kTapWaitSeconds = 0.25f;

    static XTLayer* create();
    XTLayer();
    ~XTLayer() override;

    void xtTouchEnabled(bool enabled) { setTouchEnabled(enabled); }
    // All touches at once (the default), or one by one: then a touch counts only if it begins
    // inside the layer's rectangle (its content size from its origin).
    void xtTouchMode(Mode mode) { setTouchMode(mode); }
    // One by one: a touch that begins inside the layer is kept from the handlers below it.
    void setBeganTouchCatching(bool catching) { setSwallowsTouches(catching); }
    bool isBeganTouchCatching() const { return swallowsTouches(); }

    // Each set of touch events: the first touch's position in the layer's points, then the set.
    // Moves list every finger down on the layer (the oldest first), so two fingers make a pinch
    // even when the machine reports them one at a time.
    virtual void xtTouchesBegan(Vec2 /*position*/) {}
    virtual void xtTouchesBegan(const std::vector<Touch*>& /*touches*/) {}
    virtual void xtTouchesMoved(Vec2 /*position*/) {}
    virtual void xtTouchesMoved(const std::vector<Touch*>& /*touches*/) {}
    virtual void xtTouchesEnded(Vec2 /*position*/) {}
    virtual void xtTouchesEnded(const std::vector<Touch*>& /*touches*/) {}
    // Gestures; positions in the layer's points, taken when the finger lifted.
    virtual void xtTapGesture(Vec2 /*position*/) {}
    virtual void xtDoubleTapGesture(Vec2 position) { xtTapGesture(position); }
    virtual void xtLongTapGesture(Vec2 /*position*/) {}
    // `distance` in points along the main axis, `speed` in points a second.
    virtual void xtSwipeGesture(SwipeDirection /*direction*/, float /*distance*/, float /*speed*/) {
    }
    virtual void xtLongTouchGesture(Vec2 /*position*/) {}

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onTouchesBegan(const std::vector<Touch*>& touches) override;
    void onTouchesMoved(const std::vector<Touch*>& touches) override;
    void onTouchesEnded(const std::vector<Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<Touch*>& touches) override;
    void onExit() override;

private:
    void began(const std::vector<Touch*>& touches);
    void moved(const std::vector<Touch*>& touches);
    void ended(const std::vector<Touch*>& touches);
    void cancelled(const std::vector<Touch*>& touches);
    void dropTouches(const std::vector<Touch*>& touches);
    void recognise(const Touch& first);
    // Forgets the taps counted so far; no tap gesture follows them.
    void endTapRun();
    void tapTimerFired();
    void longTouchTimerFired();
    void forgetGesture();

    // Fingers down on the layer, oldest first.
    std::vector<RefPtr<Touch>> held_;
    std::optional<int> firstId_;
    double firstBeganAt_ = 0;
    float firstFarthest_ = 0;
    Vec2 firstLocation_;
    int taps_ = 0;
    Vec2 tapPosition_;
};

}  // namespace engine
