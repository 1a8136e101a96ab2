/*
 * Forwards what a battle asks and reports to the one profile manager, and its events to the native
 * bridge. It keeps no state of its own, so each call works on the profile as it is at that moment.
 * Beyond forwarding, it limits a cost to the gold held, works out the diamonds that experience
 * brought and flattens an event's parameters.
 */
#include "battle/ProfileBattleHost.h"

#include <algorithm>
#include <vector>

#include "engine/native/NativeBridge.h"
#include "profile/ProfileManager.h"

engine::RefPtr<engine::Dictionary> ProfileBattleHost::getArmyConfig() {
    return ProfileManager::getInstance()->getArmyConfig();
}

void ProfileBattleHost::setEnergy(int energy) {
    ProfileManager::getInstance()->setEnergy(energy);
}

int ProfileBattleHost::getEnergy() const {
    return ProfileManager::getInstance()->getEnergy();
}

void ProfileBattleHost::addEnergy(int energy) {
    ProfileManager::getInstance()->addEnergy(energy);
}

std::vector<IBattleHost::HeldPower> ProfileBattleHost::getPowers() const {
    // Built afresh on each call, so a list already handed out does not follow later changes.
    std::vector<HeldPower> held;
    for (const auto& power : ProfileManager::getInstance()->getPowers()) {
        held.push_back({power->id, power->count, power->type});
    }
    return held;
}

int ProfileBattleHost::countPower(int type) const {
    return ProfileManager::getInstance()->countPower(type);
}

int ProfileBattleHost::getPowerIdByType(int type) const {
    return ProfileManager::getInstance()->getPowerIdByType(type);
}

void ProfileBattleHost::usePower(int type) {
    ProfileManager::getInstance()->usePower(type);
}

int ProfileBattleHost::addCoins(int coins) {
    // A stage's cost takes at most the gold the player has: a battle never leaves a debt.
    ProfileManager* profile = ProfileManager::getInstance();
    // With 30 coins a change of -50 becomes max(-50, -30) = -30, while a gain passes as it is. A
    // negative balance counts as 0, so a cost then takes nothing. The caller gets the change asked
    // of the profile, not the one it passed in.
    const int change = std::max(coins, -std::max(profile->getCoins(), 0));
    profile->addCoins(change);
    return change;
}

void ProfileBattleHost::addLevelGroup(int group) {
    ProfileManager::getInstance()->addLevelGroup(group);
}

void ProfileBattleHost::addLevel(int id, int stars) {
    ProfileManager::getInstance()->addLevel(id, stars);
}

int ProfileBattleHost::addExp(int exp) {
    ProfileManager* profile = ProfileManager::getInstance();
    // Read before and after, since addExp() pays the diamonds into the profile itself; the
    // difference is 0 when it paid none.
    const int before = profile->getProfile()->getDiamonds();
    profile->addExp(exp);
    return profile->getProfile()->getDiamonds() - before;
}

void ProfileBattleHost::removeUnit(int unitId, int postId) {
    ProfileManager::getInstance()->removeUnit(unitId, postId);
}

void ProfileBattleHost::saveProfile() {
    ProfileManager::getInstance()->getProfile()->saveToSd();
}

void ProfileBattleHost::logEvent(const std::string& name, const EventParameters& parameters) {
    // The list is flat: the name, then each key followed by its value, so two parameters make five
    // strings.
    std::vector<std::string> arguments{name};
    for (const auto& [key, value] : parameters) {
        arguments.push_back(key);
        arguments.push_back(value);
    }
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          arguments);
}
