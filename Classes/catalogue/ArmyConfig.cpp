/*
 * Turns the "units" array into records the caller owns; without the array the list is empty.
 */
#include "catalogue/ArmyConfig.h"

std::vector<std::unique_ptr<BattleUnitConfig>> ArmyConfig::getBattleUnits() const {
    std::vector<std::unique_ptr<BattleUnitConfig>> units;
    const engine::Array* entries = arrayValue("units");
    if (!entries) {
        return units;
    }
    for (const engine::Value& entry : *entries) {
        if (!entry.isDictionary()) {
            break;
        }
        // The record retains the entry itself, not a copy.
        units.push_back(std::make_unique<BattleUnitConfig>(entry.asDictionary()));
    }
    return units;
}
