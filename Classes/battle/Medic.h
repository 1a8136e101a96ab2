// A medic: follows the most hurt friend, stands behind it and heals it on its timer.
#pragma once

#include "battle/Unit.h"

class Medic : public Unit {
public:
    explicit Medic(UnitInfo* info);

    int getType() const override { return MEDIC; }
    // A medic heals; it never hurts.
    bool canHurt() const override { return false; }
    void run() override;
    void attack() override;
    void stay() override;
    void die() override;
    // Chooses a patient among the friends.
    void findTarget() override;
    // Switches to the first wounded friend, if any.
    virtual void findNeedHealFriend();

protected:
    // Heals the patient.
    void abilityAttackDetect() override;

private:
    // The friends in body-list order.
    template <class Visit>
    void forEachFriend(Visit visit) const;
    void takePatient(UnitModel* patient);
    // Drops the patient once it is farther than the reach; true when it did.
    bool dropFarPatient();
};
