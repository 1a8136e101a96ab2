/*
 * Runs an artillery unit that fires shells from a distance band between its minimal range and its
 * range. Each run() step chooses the nearest enemy again, arms the timer when the distance lies
 * inside the band, and otherwise walks to change it. The timer's action makes a shell, which this
 * unit owns and updates along with itself. Firing needs setBulletDict() and setScene() to have
 * supplied the shell's data and the view factory.
 */
#include "battle/UnitRangeBullet.h"

#include "catalogue/BulletConfig.h"
#include "catalogue/UnitInfo.h"

namespace {

float half(int size) {
    return static_cast<float>(size / 2);
}

}  // namespace

UnitRangeBullet::UnitRangeBullet(UnitInfo* info) : Unit(info) {}

// Shells go before the unit's body so that every body is destroyed while the world exists.
UnitRangeBullet::~UnitRangeBullet() {
    bullets_.clear();
}

void UnitRangeBullet::update(float dt) {
    Unit::update(dt);
    // The timer fires inside Unit::update(), before this loop starts, so a new shell joins the
    // list safely ahead of the iteration and gets its first update in the same frame.
    for (const auto& bullet : bullets_) {
        bullet->update(dt);
    }
}

void UnitRangeBullet::findTarget() {
    SoldierIndex* index = getSoldierIndex();
    UnitModel* nearest = index ? index->nearest(getPosition(), SoldierIndex::Side::ENEMIES, mask_,
                                                [](const UnitModel&) { return true; })
                               : nullptr;
    if (!nearest) {
        return;
    }
    if (target_) {
        // run() calls this repeatedly, so the old claim is released first; choosing the same enemy
        // again leaves its count unchanged.
        target_->decAttacks();
    }
    target_ = nearest;
    nearest->incAttacks();
    state_ = RUN;
}

bool UnitRangeBullet::canHurt() const {
    // The shell's damage decides, not the unit's own; 0.9 truncates to 0 and cannot hurt.
    return bulletDictionary_ &&
           static_cast<int>(BulletConfig(bulletDictionary_.get()).getDamage()) > 0;
}

bool UnitRangeBullet::targetInRange(float distance) const {
    const float minimal = static_cast<float>(info_->getMinimalRange());
    return distance > minimal && distance < info_->getRange();
}

void UnitRangeBullet::run() {
    findTarget();
    if (!keepsLiveTarget()) {
        return;
    }
    if (targetRelationPosition_ == 2) {
        targetRelationPosition_ = 0;
    }
    const engine::Vec2 s = getPosition();
    const engine::Vec2 p = target_->getPosition();
    const float distance = s.distance(p);
    const float minimal = static_cast<float>(info_->getMinimalRange());
    const float range = info_->getRange();
    if (targetInRange(distance)) {
        arm();
        return;
    }
    const float tw = half(target_->getWidth());
    engine::Vec2 goal{0, p.y};
    if (distance < minimal) {
        // Backs away on the side where the unit already stands: with the target at 200, half width
        // 20 and minimal range 100, a unit at 230 heads for 320.
        goal.x = s.x > p.x ? p.x + tw + minimal : p.x - tw - minimal;
    }
    if (distance > range) {
        // The goal lies beyond the target, so the unit keeps approaching until a later step finds
        // it in range and arms.
        goal.x = s.x > p.x ? p.x - tw - minimal : p.x + tw + minimal;
    }
    faceToward(goal.x);
    moveToward(goal);
    edgeStep();
}

void UnitRangeBullet::attack() {
    stopBody();
    if (!target_ || target_->getState() == DIE) {
        target_ = nullptr;
        state_ = STAY;
        return;
    }
    const float distance = getPosition().distance(target_->getPosition());
    if (distance < static_cast<float>(info_->getMinimalRange()) || distance > info_->getRange()) {
        target_->decAttacks();
        target_ = nullptr;
        state_ = STAY;
        return;
    }
    checkDirect();
}

void UnitRangeBullet::setBulletDict(engine::Dictionary* dictionary) {
    bulletDictionary_ = dictionary;
}

void UnitRangeBullet::setScene(IBattleViewFactory* views) {
    views_ = views;
}

void UnitRangeBullet::abilityAttackDetect() {
    if (state_ != ATTACK || !target_ || !bulletDictionary_ || !views_ || !body_) {
        return;
    }
    if (attackCallback_) {
        attackCallback_();
    }
    auto shell =
        std::make_unique<BulletController>(*views_, bulletDictionary_.get(), getPosition(),
                                           target_->getPosition(), BulletController::ANGULAR);
    shell->initPhysics(body_->GetWorld(), category_, mask_);
    bullets_.push_back(std::move(shell));
}
