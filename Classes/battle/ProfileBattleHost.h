// The game's battle host: the player's army and the outcome go through the profile, the
// events to the analytics service.
#pragma once

#include "battle/IBattleHost.h"

class ProfileBattleHost : public IBattleHost {
public:
    engine::RefPtr<engine::Dictionary> getArmyConfig() override;
    void setEnergy(int energy) override;
    int getEnergy() const override;
    void addEnergy(int energy) override;
    std::vector<HeldPower> getPowers() const override;
    int countPower(int type) const override;
    int getPowerIdByType(int type) const override;
    // Saves the profile.
    void usePower(int type) override;
    // A cost takes at most the gold the player has.
    int addCoins(int coins) override;
    void addLevelGroup(int group) override;
    void addLevel(int id, int stars) override;
    // The diamonds paid are those of the levels gained (the experience table's).
    int addExp(int exp) override;
    void removeUnit(int unitId, int postId) override;
    void saveProfile() override;
    void logEvent(const std::string& name, const EventParameters& parameters) override;
};
