/*
 * Derives an army entry's unit record and facing from its dictionary.
 */
#include "catalogue/BattleUnitConfig.h"

std::unique_ptr<UnitConfig> BattleUnitConfig::getUnitConfig() const {
    return std::make_unique<UnitConfig>(dictionaryValue("unit"));
}

UnitConfig::UNIT_DIRECT BattleUnitConfig::getDirect() const {
    // Over a null dictionary this reads 0, so left.
    return intValue("direct") != 0 ? UnitConfig::RIGHT : UnitConfig::LEFT;
}
