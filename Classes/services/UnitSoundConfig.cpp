/*
 * Looks up sound paths in two steps, unit name and then action, with the four named getters
 * passing a fixed action key to one shared lookup.
 */
#include "services/UnitSoundConfig.h"

#include "catalogue/Resources.h"

UnitSoundConfig::UnitSoundConfig() : Config(Resources::PATH_UNIT_SOUNDS) {}

std::string UnitSoundConfig::getAttackPathForUnit(const std::string& name) const {
    return getPathForUnit(name, "attack");
}

std::string UnitSoundConfig::getRunPathForUnit(const std::string& name) const {
    return getPathForUnit(name, "run");
}

std::string UnitSoundConfig::getStayPathForUnit(const std::string& name) const {
    return getPathForUnit(name, "stay");
}

std::string UnitSoundConfig::getDiePathForUnit(const std::string& name) const {
    return getPathForUnit(name, "die");
}

std::string UnitSoundConfig::getPathForUnit(const std::string& name,
                                            const std::string& action) const {
    // An unknown unit has no dictionary, so it is answered here with empty text instead of being
    // dereferenced.
    const engine::Dictionary* unit = dictionaryValue(name);
    return unit ? unit->stringValue(action) : std::string();
}
