/*
 * Recognises taps, double taps, swipes, long taps and long touches made by the first finger down,
 * and passes on the raw touches too. The single-touch and list handlers share began, moved and
 * ended, with cancelled for touches that are broken off. held_ keeps the fingers that are down,
 * and firstId_ names the one being judged. When that finger lifts, recognise sorts its path; taps
 * are counted in taps_ and reported when kTapTimer fires.
 */
#include "engine/ui/XTLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
const std::string kTapTimer = "xt_tap";
const std::string kLongTouchTimer = "xt_long_touch";
// One threshold serves both: the long touch is reported while the finger is still down, the long
// tap when it lifts.
constexpr float kLongTouchSeconds = XTLayer::kLongTapMilliseconds / 1000.0f;
// Distances that miss a threshold by a rounding error still reach it.
constexpr float kDistanceTolerance = 1e-3f;
}  // namespace

XTLayer* XTLayer::create() {
    return makeAutoreleased<XTLayer>();
}

XTLayer::XTLayer() {
    setSwallowsTouches(false);
}

XTLayer::~XTLayer() = default;

bool XTLayer::onTouchBegan(Touch* touch) {
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const Size size = getContentSize();
    if (!Rect(0, 0, size.width, size.height).contains(local))
        return false;
    began({touch});
    return true;
}

void XTLayer::onTouchMoved(Touch* touch) {
    moved({touch});
}

void XTLayer::onTouchEnded(Touch* touch) {
    ended({touch});
}

void XTLayer::onTouchCancelled(Touch* touch) {
    cancelled({touch});
}

void XTLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    began(touches);
}

void XTLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
    moved(touches);
}

void XTLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
    ended(touches);
}

void XTLayer::onTouchesCancelled(const std::vector<Touch*>& touches) {
    cancelled(touches);
}

void XTLayer::onExit() {
    // Both timers and all touch state go, so no gesture is reported after the layer has left the
    // tree.
    forgetGesture();
    held_.clear();
    endTapRun();
    Layer::onExit();
}

void XTLayer::began(const std::vector<Touch*>& touches) {
    if (touches.empty())
        return;
    // Fingers whose end never reached the layer (it was disabled meanwhile) are gone.
    std::erase_if(held_, [](const RefPtr<Touch>& t) { return t->hasEnded(); });
    if (held_.empty())
        forgetGesture();
    for (Touch* touch : touches) {
        // Only a finger that lands while no other is held starts a gesture. If the first lifts
        // while a second stays down, a third is merely added to held_.
        if (held_.empty()) {
            firstId_ = touch->getId();
            firstBeganAt_ = clock().monotonicSeconds();
            firstFarthest_ = 0;
            firstLocation_ = touch->getLocation();
            scheduleOnce([this](float) { longTouchTimerFired(); }, kLongTouchSeconds,
                         kLongTouchTimer);
        }
        held_.emplace_back(touch);
    }
    // A callback may take the layer out of the tree and release it.
    RefPtr<XTLayer> keep(this);
    xtTouchesBegan(convertToNodeSpace(touches.front()->getLocation()));
    xtTouchesBegan(touches);
}

void XTLayer::moved(const std::vector<Touch*>& touches) {
    if (touches.empty())
        return;
    for (const Touch* touch : touches) {
        if (touch->getId() != firstId_)
            continue;
        firstLocation_ = touch->getLocation();
        // The farthest distance counts, not the latest: a finger that strays as far as kTapMaxMove
        // and comes back is no longer a tap or a long touch.
        firstFarthest_ =
            std::max(firstFarthest_, touch->getLocation().distance(touch->getStartLocation()));
        if (firstFarthest_ + kDistanceTolerance >= kTapMaxMove)
            unschedule(kLongTouchTimer);
    }
    std::vector<Touch*> down;
    // All held fingers are reported, including those that did not move, with the one down longest
    // in front.
    for (const RefPtr<Touch>& touch : held_)
        down.push_back(touch.get());
    if (down.empty())
        down = touches;
    RefPtr<XTLayer> keep(this);
    xtTouchesMoved(convertToNodeSpace(down.front()->getLocation()));
    xtTouchesMoved(down);
}

void XTLayer::dropTouches(const std::vector<Touch*>& touches) {
    for (const Touch* touch : touches) {
        std::erase_if(held_, [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
    }
}

void XTLayer::ended(const std::vector<Touch*>& touches) {
    if (touches.empty())
        return;
    dropTouches(touches);
    const Touch* first = nullptr;
    for (const Touch* touch : touches) {
        if (touch->getId() == firstId_)
            first = touch;
    }
    RefPtr<XTLayer> keep(this);
    xtTouchesEnded(convertToNodeSpace(touches.front()->getLocation()));
    xtTouchesEnded(touches);
    // The callbacks above may have ended the gesture, for instance by taking the layer out of the
    // tree, so the finger is compared with firstId_ again.
    if (first && firstId_ == first->getId()) {
        // This leaves firstBeganAt_ and firstFarthest_ alone, which recognise still needs.
        forgetGesture();
        if (isRunning())
            recognise(*first);
    }
}

void XTLayer::cancelled(const std::vector<Touch*>& touches) {
    // No gesture is recognised from a cancelled finger, but taps counted earlier still wait for
    // their timer.
    dropTouches(touches);
    for (const Touch* touch : touches) {
        if (touch->getId() == firstId_)
            forgetGesture();
    }
}

void XTLayer::forgetGesture() {
    firstId_.reset();
    unschedule(kLongTouchTimer);
}

void XTLayer::recognise(const Touch& first) {
    const double seconds = clock().monotonicSeconds() - firstBeganAt_;
    // Rounded to whole milliseconds before the limits are applied: 0.2996 s counts as 300.
    const long long milliseconds = std::llround(seconds * 1000);
    const Vec2 delta = first.getLocation() - first.getStartLocation();
    const Size design = Director::instance().getDesignResolutionSize();
    // A tie counts as horizontal.
    const bool horizontal = std::abs(delta.x) >= std::abs(delta.y);
    const float along = horizontal ? std::abs(delta.x) : std::abs(delta.y);
    const float screen = horizontal ? design.width : design.height;
    // The finger may lift farther out than its last reported move.
    const float farthest = std::max(firstFarthest_, delta.length());
    const Vec2 position = convertToNodeSpace(first.getLocation());

    if (milliseconds < kSwipeMaxMilliseconds &&
        along + kDistanceTolerance >= kSwipeShareOfScreen * screen) {
        const SwipeDirection direction =
            horizontal ? (delta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left)
                       : (delta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
        // If it qualifies as a swipe, a delta of (-300, 40) in 0.2 s is reported as Left, 300
        // long, at speed 1500. The floor of 0.001 s prevents a division by zero.
        const float speed = along / static_cast<float>(std::max(seconds, 0.001));
        endTapRun();
        xtSwipeGesture(direction, along, speed);
    } else if (milliseconds >= kLongTapMilliseconds) {
        endTapRun();
        xtLongTapGesture(position);
    } else if (farthest + kDistanceTolerance < kTapMaxMove) {
        ++taps_;
        tapPosition_ = position;
        scheduleOnce([this](float) { tapTimerFired(); }, kTapWaitSeconds, kTapTimer);
    } else {
        // Too far for a tap and no swipe or long tap: the drag reports nothing and discards the
        // taps counted before it.
        endTapRun();
    }
}

void XTLayer::endTapRun() {
    taps_ = 0;
    unschedule(kTapTimer);
}

void XTLayer::tapTimerFired() {
    // The count is cleared before the callback, so the next tap starts a new run. Three or more
    // taps also count as a double tap.
    const int taps = std::exchange(taps_, 0);
    if (taps == 1) {
        xtTapGesture(tapPosition_);
    } else if (taps >= 2) {
        xtDoubleTapGesture(tapPosition_);
    }
}

void XTLayer::longTouchTimerFired() {
    if (!firstId_ || firstFarthest_ + kDistanceTolerance >= kTapMaxMove)
        return;
    // The gesture stays open, so the same finger can still give a long tap when it lifts.
    xtLongTouchGesture(convertToNodeSpace(firstLocation_));
}

}  // namespace engine
