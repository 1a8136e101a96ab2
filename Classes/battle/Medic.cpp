/*
 * Drives a unit that tends friends instead of fighting: it picks a patient, walks to a place
 * behind it and heals it from the timer's action. The state leads from RUN to STAY on arrival and
 * to ATTACK while the patient is wounded, then back to STAY. Medics share work through the
 * patient's heal count, raised in takePatient and lowered when a living patient is let go, so that
 * a search can prefer friends nobody tends.
 */
#include "battle/Medic.h"

#include <cstdlib>

#include "battle/BattleRandom.h"
#include "catalogue/UnitInfo.h"

namespace {

// Halves in whole points, so a width of 41 gives 20.
float half(int size) {
    return static_cast<float>(size / 2);
}

}  // namespace

Medic::Medic(UnitInfo* info) : Unit(info) {
    targetRelationPosition_ = 0;
}

// Without a soldier index nothing is visited, so callers must cope with no result.
template <class Visit>
void Medic::forEachFriend(Visit visit) const {
    const SoldierIndex* index = getSoldierIndex();
    if (!index) {
        return;
    }
    for (const SoldierIndex::Soldier& soldier : index->getSoldiers()) {
        if (soldier.unit != this && soldier.mask == mask_) {
            visit(soldier.unit);
        }
    }
}

// Does not release an earlier patient: a caller that still holds one must call decHeals on it
// first, as findNeedHealFriend does.
void Medic::takePatient(UnitModel* patient) {
    target_ = patient;
    patient->incHeals();
    state_ = RUN;
}

void Medic::findTarget() {
    SoldierIndex* index = getSoldierIndex();
    if (!index) {
        return;
    }
    // The nearest wounded friend that no medic tends yet.
    UnitModel* best = index->nearest(
        getPosition(), SoldierIndex::Side::FRIENDS, mask_, [this](const UnitModel& unit) {
            return &unit != this && unit.isWounded() && unit.getHeals() < 1;
        });
    // Else the wounded friend with the least health; else a drawn one.
    std::size_t candidates = 0;
    // This pass ignores the heal count, so several medics may share a patient. On equal health the
    // earlier in the list wins, as the comparison is strict.
    if (!best) {
        float lowest = 99999.0f;
        forEachFriend([&](UnitModel* unit) {
            ++candidates;
            const float health = static_cast<float>(unit->getHealth());
            if (unit->isWounded() && health < lowest) {
                best = unit;
                lowest = health;
            }
        });
    }
    // Reached when both searches found nobody; the medic then follows an unhurt friend. With no
    // friends at all it keeps its state and has no patient.
    if (!best && candidates > 0) {
        std::size_t pick =
            candidates == 1
                ? 0
                : static_cast<std::size_t>(BattleRandom::instance().next()) % (candidates - 1);
        forEachFriend([&](UnitModel* unit) {
            if (pick-- == 0) {
                best = unit;
            }
        });
    }
    if (best) {
        takePatient(best);
    }
}

void Medic::findNeedHealFriend() {
    UnitModel* wounded = nullptr;
    forEachFriend([&](UnitModel* unit) {
        if (!wounded && unit->isWounded()) {
            wounded = unit;
        }
    });
    if (!wounded) {
        return;
    }
    if (target_) {
        target_->decHeals();
    }
    takePatient(wounded);
}

void Medic::run() {
    if (!keepsLiveTarget()) {
        return;
    }
    const engine::Vec2 s = getPosition();
    const engine::Vec2 p = target_->getPosition();
    // For a patient 40 wide at x 100 and a reach of 30 this is 51: facing right, the station is x
    // 49. The medic's own half width is not added, so at the station it is inside dropFarPatient's
    // limit.
    const float behind = half(target_->getWidth()) + (info_->getRange() + 1);
    // Behind the patient; when that lies outside the map, in front of it; when both do, the
    // medic holds its place.
    engine::Vec2 station{target_->getDirect() == UnitConfig::RIGHT ? p.x - behind : p.x + behind,
                         p.y};
    if (checkPointOutMap(station, width_, height_)) {
        // Mirrors the station across the patient: 49 around 100 becomes 151.
        station.x = 2 * p.x - station.x;
        if (checkPointOutMap(station, width_, height_)) {
            stopBody();
            return;
        }
    }
    faceToward(station.x);
    // The cast drops the fraction, so less than 2 points off on both axes counts as arrived.
    if (std::abs(static_cast<int>(s.x - station.x)) <= 1 &&
        std::abs(static_cast<int>(s.y - station.y)) <= 1) {
        state_ = STAY;
        // The action may run before healing begins; abilityAttackDetect does nothing until stay
        // has switched to ATTACK.
        timer_.setAction([this] { abilityAttackDetect(); });
        return;
    }
    moveToward(station);
    if (canStrikeFromEdge(p, target_->getWidth())) {
        arm();
        return;
    }
    edgeStep();
}

// Needs a patient. The gap is measured between edges: centres 100 apart with widths 40 and 30
// leave 65, which a reach of 64 still allows and 63 does not.
bool Medic::dropFarPatient() {
    const float between =
        getPosition().distance(target_->getPosition()) - (half(target_->getWidth()) + half(width_));
    if (between <= info_->getRange() + 1) {
        return false;
    }
    target_->decHeals();
    target_ = nullptr;
    state_ = STAY;
    return true;
}

// A medic without a patient stands still while it looks for one.
void Medic::stay() {
    stopBody();
    if (!target_) {
        findTarget();
        return;
    }
    if (dropDeadTarget() || dropFarPatient()) {
        return;
    }
    if (target_->isWounded()) {
        state_ = ATTACK;
        return;
    }
    checkDirect();
    // The patient is whole, so any wounded friend takes its place; if there is none, the medic
    // keeps the one it has.
    findNeedHealFriend();
}

void Medic::attack() {
    stopBody();
    if (!target_ || target_->getState() == DIE) {
        target_ = nullptr;
        state_ = STAY;
        return;
    }
    if (dropFarPatient()) {
        return;
    }
    if (!target_->isWounded()) {
        state_ = STAY;
    }
    checkDirect();
}

void Medic::die() {
    if (target_) {
        // Frees the patient's count, so other medics' first search can choose it again.
        target_->decHeals();
        target_ = nullptr;
    }
    destroyBody();
}

void Medic::abilityAttackDetect() {
    // State and patient are checked again because either may have changed since the action was
    // set. The damage value serves as the amount healed.
    if (state_ == ATTACK && target_ && target_->isWounded()) {
        target_->heal(getDamage());
    }
}
