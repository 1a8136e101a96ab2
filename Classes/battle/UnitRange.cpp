/*
 * Each run() either arms the unit or steps it toward a goal on the target's row. The goal depends
 * on the distance between centres, compared with the two half widths and the weapon's range.
 * isInReach() is a separate, looser test on positions passed in, and it changes nothing.
 */
#include "battle/UnitRange.h"

#include <cstdlib>

#include "catalogue/UnitInfo.h"
#include "engine/core/Numbers.h"

namespace {

float half(int size) {
    return static_cast<float>(size / 2);
}

}  // namespace

void UnitRange::run() {
    if (!keepsLiveTarget()) {
        return;
    }
    const engine::Vec2 s = getPosition();
    const engine::Vec2 p = target_->getPosition();
    const int tw = target_->getWidth();
    const float range = info_->getRange();
    const float between = s.distance(p);
    const float reach = half(tw) + half(width_);

    // With widths 40 and 60 reach is 50, so at range 100 a centre distance of 140 passes (90 <
    // 100).
    if (between - reach < range &&
        std::abs(engine::truncatedInt(s.x) - engine::truncatedInt(p.x)) > width_ / 2 &&
        std::abs(engine::truncatedInt(s.y) - engine::truncatedInt(p.y)) <= 3) {
        arm();
        return;
    }

    targetRelationPosition_ = 0;
    engine::Vec2 goal{0, p.y};
    if (engine::truncatedInt(s.x) < engine::truncatedInt(p.x)) {
        if (between < reach) {
            goal.x = p.x - reach;
        } else if (between > range) {
            // For a target at x 500, 60 wide, and range 100, the goal is 500 - 30 - 100 = 370.
            goal.x = p.x - half(tw) - range;
        } else {
            goal.x = s.x + half(width_);
        }
    } else {
        if (between < reach) {
            goal.x = p.x + reach;
        } else if (between > range) {
            goal.x = p.x + half(tw) + range;
        } else {
            goal.x = s.x - half(width_);
        }
    }
    if (checkPointOutMap(goal, width_, height_)) {
        targetRelationPosition_ = targetRelationPosition_ == 0 ? 1 : 0;
    }

    faceTowardWhole(goal.x);
    if (std::abs(engine::truncatedInt(s.x) - engine::truncatedInt(goal.x)) < 2 &&
        std::abs(engine::truncatedInt(s.y) - engine::truncatedInt(goal.y)) < 2) {
        arm();
        return;
    }
    moveToward(goal);
    edgeStep();
}

bool UnitRange::isInReach(engine::Vec2 self, engine::Vec2 target, int targetWidth) const {
    const int dx = std::abs(engine::truncatedInt(self.x - target.x));
    // A height of 60 allows a row gap of 40, and 40.9 still passes because the gap is truncated
    // first.
    return dx <= half(width_) + info_->getRange() + half(targetWidth) &&
           std::abs(engine::truncatedInt(target.y - self.y)) <= height_ / 1.5;
}
