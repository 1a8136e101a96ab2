// The unit sound list: for each unit name, the files of its four effects.
#pragma once

#include <string>

#include "catalogue/Config.h"

// Reads "sounds/unit_sounds.plist": unit name -> {"attack", "run", "stay", "die"} -> sound file.
class UnitSoundConfig : public Config {
public:
    // Reads the shipped list through the dictionary cache.
    UnitSoundConfig();
    // Reads a given dictionary (tests; null reads as an empty list).
    explicit UnitSoundConfig(engine::Dictionary* dictionary) : Config(dictionary) {}

    // Each is empty text when the name, or its action, is not in the list.
    std::string getAttackPathForUnit(const std::string& name) const;
    std::string getRunPathForUnit(const std::string& name) const;
    std::string getStayPathForUnit(const std::string& name) const;
    std::string getDiePathForUnit(const std::string& name) const;
    // `action` is "attack", "run", "stay" or "die".
    std::string getPathForUnit(const std::string& name, const std::string& action) const;
};
