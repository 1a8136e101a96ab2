/*
 * Moves an arrow sprite inside a view that stands at the target spot, so the animation works in
 * offsets from that spot. Type, point or line, and tilt must be set before startAnimation(), which
 * reads them once.
 */
#include "tutorial/ArrowView.h"

#include "catalogue/Resources.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kTilt = 45;

}  // namespace

ArrowView::ArrowView() {
    arrow_ = engine::Sprite::create(Resources::TUTORIAL_ARROW);
    arrow_->setRotation(kTilt);
    const engine::Size size = arrow_->getContentSize();
    arrow_->setPosition(size.width / 2, size.height / 2);
    addChild(arrow_);
}

void ArrowView::setPoint(engine::Vec2 point) {
    start_ = point;
    setPosition(point);
}

void ArrowView::setLine(engine::Vec2 a, engine::Vec2 b) {
    start_ = a;
    end_ = b;
    setPosition(a);
}

// The sign of the rotation is also read by startAnimation() to choose the side a pointing arrow
// bobs to.
void ArrowView::setAligment(int aligment) {
    arrow_->setRotation(aligment == 1 ? kTilt : -kTilt);
}

void ArrowView::startAnimation() {
    // A stopped move can leave the arrow partway, so each branch below also resets its position.
    stopAnimation();
    const engine::Size size = arrow_->getContentSize();
    engine::Vec2 away;
    if (type_ == LINE) {
        arrow_->setPosition(size.width / 2, size.height / 2);
        // From (100, 50) to (300, 80) this is (200, 30).
        away = end_ - start_;
    } else if (arrow_->getRotation() > 0) {
        arrow_->setPosition(size.width / 2, size.height / 2);
        away = {kBob, kBob};
    } else {
        arrow_->setPosition(0, size.height / 2);
        away = {-kBob, kBob};
    }
    arrow_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kMoveSeconds, away), engine::MoveBy::create(kMoveSeconds, -away))));
}

void ArrowView::stopAnimation() {
    arrow_->stopAllActions();
}
