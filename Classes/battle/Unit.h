// A melee soldier: picks the nearest free enemy, walks to one of its flanks and strikes on its
// timer. The base of the ranged, artillery and medic kinds.
#pragma once

#include "battle/SoldierIndex.h"
#include "battle/UnitModel.h"

class Unit : public UnitModel {
public:
    explicit Unit(UnitInfo* info) : UnitModel(info) {}

    int getType() const override { return MELEE; }
    void bit(int n) override;
    void heal(int n) override;
    void run() override;
    void attack() override;
    void stay() override;
    void die() override;

    // Faces the target, or else the forced point.
    virtual void checkDirect();
    // Chooses an enemy from the world's bodies and starts running to it.
    virtual void findTarget();

    // The target's number of attackers when this unit chose it.
    int getAttackerIndex() const { return attackerIndex_; }

protected:
    void abilityAttackDetect() override;
    // Whether the target at `target`, `targetWidth` wide, is still within striking reach of a
    // unit at `self`: a melee unit's flank, or a ranged unit's range on the target's row.
    virtual bool isInReach(engine::Vec2 self, engine::Vec2 target, int targetWidth) const;
    // Holds the target and counts this unit among its attackers.
    void engage(UnitModel* target);
    // Drops a target that has died; true when it did.
    bool dropDeadTarget();
    // How a run step begins: without a target the unit takes its edge step, and a
    // dead target is dropped. True when a live target remains to run to.
    bool keepsLiveTarget();
    // The enemies in body-list order, while `visit` returns true.
    template <class Visit>
    void forEachEnemy(Visit visit) const;

    int attackerIndex_ = 1;
};

template <class Visit>
void Unit::forEachEnemy(Visit visit) const {
    const SoldierIndex* index = getSoldierIndex();
    if (!index) {
        return;
    }
    for (const SoldierIndex::Soldier& soldier : index->getSoldiers()) {
        if (soldier.mask != mask_ && !visit(soldier.unit)) {
            return;
        }
    }
}
