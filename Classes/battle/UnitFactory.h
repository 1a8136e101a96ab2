// Makes the model of a unit's behaviour kind.
#pragma once

#include <memory>

#include "battle/UnitModel.h"

class UnitFactory {
public:
    // "melee", "range", "medic" or "bullet" by the info's type; anything else is melee. The
    // model takes ownership of the info.
    static std::unique_ptr<UnitModel> createUnit(UnitInfo* info);
};
