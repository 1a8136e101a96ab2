// A ranged soldier: walks to within its range on the target's row and shoots on its timer.
#pragma once

#include "battle/Unit.h"

class UnitRange : public Unit {
public:
    explicit UnitRange(UnitInfo* info) : Unit(info) {}

    int getType() const override { return RANGE; }
    void run() override;

protected:
    bool isInReach(engine::Vec2 self, engine::Vec2 target, int targetWidth) const override;
};
