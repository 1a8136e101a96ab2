/*
 * Resolves a unit's attack animation time and detects an absent or empty record.
 */
#include "catalogue/UnitConfig.h"

float UnitConfig::getAnimationAttackSpeed() const {
    const float speed = floatValue("anim_attack_speed");
    if (speed != 0.0f)
        return speed;
    const std::string& name = getUnitName();
    if (name == "marine" || name == "rmarine")
        return 0.2f;
    if (name == "comando" || name == "rcomando")
        return 0.5f;
    return 0.0f;
}

bool UnitConfig::isEmpty() const {
    // The null test comes first because empty() is called through the pointer.
    return getDictionary() == nullptr || getDictionary()->empty();
}
