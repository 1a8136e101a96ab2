// What a battle asks of the game around it: the player's army, the profile's changes and the
// analytics events. The game's host writes the profile; the simulator's only records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class IBattleHost {
public:
    using EventParameters = std::map<std::string, std::string>;
    // One stock of a power the player holds: catalogue id, count, Power::PowerType.
    struct HeldPower {
        int id = 0;
        int count = 0;
        int type = 0;
    };

    virtual ~IBattleHost() = default;

    // The player's army dictionary, built from the rally grid.
    virtual engine::RefPtr<engine::Dictionary> getArmyConfig() = 0;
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
    // Adds gold (negative takes it); returns the change made, which a host may hold back from.
    virtual int addCoins(int coins) = 0;
    virtual void addLevelGroup(int group) = 0;
    virtual void addLevel(int id, int stars) = 0;
    // Adds experience; returns the diamonds the levels it gains pay.
    virtual int addExp(int exp) = 0;
    // A soldier lost in battle leaves the player's army.
    virtual void removeUnit(int unitId, int postId) = 0;
    virtual void saveProfile() = 0;
    virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
};
