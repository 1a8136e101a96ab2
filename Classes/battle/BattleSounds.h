// The battle's unit sounds, played through the game's sound manager.
#pragma once

#include "battle/IUnitSounds.h"

class BattleSounds : public IUnitSounds {
public:
    unsigned playLoop(const std::string& key) override;
    void stop(unsigned handle) override;
    void playOnce(const std::string& key) override;
};
