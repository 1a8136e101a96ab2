// What the powers ask of the game around a battle: the battle's energy and the powers the player
// holds. The battle's host answers.
#pragma once

#include <vector>

class IPowerHost {
public:
    // One stock of a power the player holds: catalogue id, count, Power::PowerType.
    struct HeldPower {
        int id = 0;
        int count = 0;
        int type = 0;
    };

    virtual ~IPowerHost() = default;

    virtual void setEnergy(int energy) = 0;
    virtual int getEnergy() const = 0;
    // Adds energy (negative spends it); it never goes below 0.
    virtual void addEnergy(int energy) = 0;
    // The powers held, in the order the player got them.
    virtual std::vector<HeldPower> getPowers() const = 0;
    // How many of the first power of the type are held (0 when none) and its id (-1 when none).
    virtual int countPower(int type) const = 0;
    virtual int getPowerIdByType(int type) const = 0;
    // One power of the first stock of the type is used up for good.
    virtual void usePower(int type) = 0;
};
