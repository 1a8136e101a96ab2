// What a battle asks of the game around it: the player's army, the powers' energy and stock, the
// profile's changes and the analytics events. The game's host writes the profile; the simulator's
// only records.
#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "powers/IPowerHost.h"

class IBattleHost : public IPowerHost {
public:
    using EventParameters = std::map<std::string, std::string>;

    // The player's army dictionary, built from the rally grid.
    virtual engine::RefPtr<engine::Dictionary> getArmyConfig() = 0;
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
