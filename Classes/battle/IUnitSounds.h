// The unit sounds a battle view plays: looping while a state lasts, or once.
#pragma once

#include <string>

class IUnitSounds {
public:
    virtual ~IUnitSounds() = default;
    // Starts a looping effect by key; its handle, 0 when nothing plays.
    virtual unsigned playLoop(const std::string& key) = 0;
    virtual void stop(unsigned handle) = 0;
    virtual void playOnce(const std::string& key) = 0;
};
