/*
 * Drives a soldier through finding an enemy, walking to its flank and striking it. stay() picks a
 * target through findTarget(), run() walks until the unit is close enough and arms the timer, and
 * attack() holds the unit in place until the target dies or gets out of reach, which leads back to
 * STAY. engage() raises the target's attacker count, which findTarget() reads to spread units over
 * free enemies. Damage only marks a unit as DIE; its body goes when die() runs.
 */
#include "battle/Unit.h"

#include <cstdlib>

#include "battle/BattleRandom.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Numbers.h"

namespace {

// Half of a whole-point size, truncated, as a float.
float half(int size) {
    return static_cast<float>(size / 2);
}

}  // namespace

void Unit::bit(int n) {
    const float before = info_->getHealth();
    info_->setHealth(before - static_cast<float>(n));
    if (info_->getHealth() <= 0) {
        state_ = DIE;
        // The killing blow reports only the health that was left, so the army's total stays
        // the sum of what its living units hold.
        const int lost = engine::truncatedInt(before);
        // A hit of 20 on 5 points of health reports 5; a remainder below one whole point reports
        // nothing.
        if (bitCallback_ && lost > 0) {
            bitCallback_(lost);
        }
        return;
    }
    if (bitCallback_) {
        bitCallback_(n);
    }
}

void Unit::heal(int n) {
    const float before = info_->getHealth();
    const float healed = before + static_cast<float>(n);
    if (healed > info_->getMaxHealth()) {
        info_->setHealth(info_->getMaxHealth());
        if (healCallback_) {
            // Only the part that fitted is reported: 20 points on 95 of 100 report 5.
            healCallback_(engine::truncatedInt(info_->getMaxHealth() - before));
        }
        return;
    }
    info_->setHealth(healed);
    if (healCallback_) {
        healCallback_(n);
    }
}

void Unit::stay() {
    stopBody();
    findTarget();
}

void Unit::engage(UnitModel* target) {
    target_ = target;
    // Read before the count goes up, so the first attacker gets 0 and the second 1; run() picks a
    // flank from it.
    attackerIndex_ = target->getAttacks();
    target->incAttacks();
    state_ = RUN;
}

bool Unit::dropDeadTarget() {
    if (target_->getState() != DIE) {
        return false;
    }
    target_ = nullptr;
    state_ = STAY;
    return true;
}

bool Unit::keepsLiveTarget() {
    if (!target_) {
        edgeStep();
        return false;
    }
    return !dropDeadTarget();
}

void Unit::findTarget() {
    SoldierIndex* index = getSoldierIndex();
    if (!index) {
        return;
    }
    // The nearest enemy that nobody fights yet.
    UnitModel* free = index->nearest(getPosition(), SoldierIndex::Side::ENEMIES, mask_,
                                     [](const UnitModel& unit) { return unit.getAttacks() <= 0; });
    if (free) {
        engage(free);
        return;
    }
    // Else the first enemy that fights this unit.
    UnitModel* fightsMe = nullptr;
    std::size_t candidates = 0;
    forEachEnemy([&](UnitModel* unit) {
        ++candidates;
        // Returning false ends the scan at the first match, so candidates is a full count only
        // when nobody fights this unit.
        fightsMe = unit->getTargetUnit() == this ? unit : nullptr;
        return !fightsMe;
    });
    if (fightsMe) {
        engage(fightsMe);
        return;
    }
    if (candidates == 0) {
        return;
    }
    // Else a drawn one; the last candidate is never drawn: the draw is taken modulo n - 1.
    std::size_t pick = candidates == 1 ? 0
                                       : static_cast<std::size_t>(BattleRandom::instance().next()) %
                                             (candidates - 1);
    forEachEnemy([&](UnitModel* unit) {
        if (pick-- == 0) {
            engage(unit);
            return false;
        }
        return true;
    });
}

void Unit::run() {
    if (!keepsLiveTarget()) {
        return;
    }
    const engine::Vec2 s = getPosition();
    const engine::Vec2 p = target_->getPosition();
    const int tw = target_->getWidth();
    const bool targetFightsMe = target_->getTargetUnit() == this;

    // 2 means no flank chosen yet; 0 is the target's right side and 1 its left. Index 0 and odd
    // indices go right, while 2, 4 and so on go left, so attackers split up. Against a target that
    // fights back the unit takes the value opposite to the target's own, which makes both agree on
    // who stands on which side.
    if (targetRelationPosition_ == 2) {
        if (!targetFightsMe) {
            targetRelationPosition_ = (attackerIndex_ != 0 && attackerIndex_ % 2 == 0) ? 1 : 0;
        } else {
            targetRelationPosition_ = target_->getTargetRelationPosition() == 1 ? 0 : 1;
        }
    }

    // The goal beside the target; when it lies outside the map the other flank is tried once,
    // and the second try is kept whatever it gives.
    engine::Vec2 goal{0, p.y};
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (targetFightsMe && target_->getState() == ATTACK) {
            goal.x = p.x - half(tw) - half(width_);
        } else if (targetRelationPosition_ == 0) {
            goal.x = p.x + half(tw) + half(width_);
        } else {
            goal.x = p.x - half(tw) - half(width_);
        }
        if (attempt == 1 || !checkPointOutMap(goal, width_, height_)) {
            break;
        }
        targetRelationPosition_ = targetRelationPosition_ == 0 ? 1 : 0;
    }

    faceTowardWhole(goal.x);
    // Whole-point tolerances of 2 across and 4 down count as arrival, since a moving body seldom
    // lands exactly on the goal.
    if (std::abs(engine::truncatedInt(s.x) - engine::truncatedInt(goal.x)) <= 2 &&
        std::abs(engine::truncatedInt(s.y) - engine::truncatedInt(goal.y)) <= 4) {
        arm();
        return;
    }
    moveToward(goal);
    // At a map edge the flank may be out of reach, so a target far enough behind the unit is
    // struck from here; attack() then stops the velocity just set.
    if (canStrikeFromEdge(p, tw)) {
        arm();
        return;
    }
    edgeStep();
}

void Unit::attack() {
    stopBody();
    if (!target_ || target_->getState() == DIE) {
        target_ = nullptr;
        state_ = STAY;
        return;
    }
    const engine::Vec2 p = target_->getPosition();
    const int tw = target_->getWidth();
    if (isInReach(getPosition(), p, tw)) {
        checkDirect();
        return;
    }
    if (facesTouchedEdge()) {
        if (canStrikeFromEdge(p, tw)) {
            arm();
        } else {
            checkDirect();
        }
        return;
    }
    // Gives back this unit's place in the count, so that the enemy can look free to findTarget()
    // again. stay() chooses anew on the next frame.
    target_->decAttacks();
    target_ = nullptr;
    state_ = STAY;
    checkDirect();
}

bool Unit::isInReach(engine::Vec2 self, engine::Vec2 target, int targetWidth) const {
    const int dx = std::abs(engine::truncatedInt(self.x - target.x));
    const int dy = std::abs(engine::truncatedInt(self.y - target.y));
    return dx <= width_ / 1.5 + targetWidth / 1.5 || dy <= height_ / 2;
}

// update() calls this on each frame spent in DIE; the target is cleared and destroyBody() returns
// without a body, so repeated calls change nothing more.
void Unit::die() {
    if (target_) {
        target_->decAttacks();
        target_ = nullptr;
    }
    destroyBody();
}

void Unit::checkDirect() {
    if (target_) {
        faceToward(target_->getPosition().x);
    } else if (movePoint_) {
        faceToward(movePoint_->x);
    }
}

void Unit::abilityAttackDetect() {
    // The timer is updated in other states too, so the blow needs a unit that is still attacking
    // and still has a target.
    if (state_ == ATTACK && target_) {
        target_->bit(getDamage());
    }
}
