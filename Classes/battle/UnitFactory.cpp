/*
 * Picks the model class by comparing the info's type string with each special kind in turn;
 * "melee" has no branch and ends at the final Unit.
 */
#include "battle/UnitFactory.h"

#include "battle/Medic.h"
#include "battle/Unit.h"
#include "battle/UnitRange.h"
#include "battle/UnitRangeBullet.h"
#include "catalogue/UnitInfo.h"

std::unique_ptr<UnitModel> UnitFactory::createUnit(UnitInfo* info) {
    const std::string& type = info->getType();
    if (type == "range") {
        return std::make_unique<UnitRange>(info);
    }
    if (type == "medic") {
        return std::make_unique<Medic>(info);
    }
    if (type == "bullet") {
        return std::make_unique<UnitRangeBullet>(info);
    }
    return std::make_unique<Unit>(info);
}
