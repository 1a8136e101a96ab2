// Artillery: keeps the nearest enemy between its minimal and full range and fires ballistic
// shells at it.
#pragma once

#include <memory>
#include <vector>

#include "battle/BulletController.h"
#include "battle/Unit.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class IBattleViewFactory;

class UnitRangeBullet : public Unit {
public:
    explicit UnitRangeBullet(UnitInfo* info);
    ~UnitRangeBullet() override;

    int getType() const override { return RANGE_BULLET; }
    // The unit's frame, then every shell it fired, in firing order.
    void update(float dt) override;
    void run() override;
    void attack() override;
    // Retargets to the nearest enemy, whoever else attacks it.
    void findTarget() override;
    // The shells hurt, not the gun: true when it has shells whose blast takes health.
    bool canHurt() const override;

    // The projectile description of the shells (retained).
    virtual void setBulletDict(engine::Dictionary* dictionary);
    // Where the shells' views come from (borrowed; must outlive the unit).
    virtual void setScene(IBattleViewFactory* views);

    const std::vector<std::unique_ptr<BulletController>>& getBullets() const { return bullets_; }

protected:
    // Fires one shell at the target.
    void abilityAttackDetect() override;

private:
    // True when the target stands between the minimal and the full range.
    bool targetInRange(float distance) const;

    std::vector<std::unique_ptr<BulletController>> bullets_;
    engine::RefPtr<engine::Dictionary> bulletDictionary_;
    IBattleViewFactory* views_ = nullptr;
};
