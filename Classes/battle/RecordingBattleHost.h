// A battle host that changes nothing: it hands over a given army and records what the battle
// would have done to the profile. The simulator and the tests use it.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/IBattleHost.h"

class RecordingBattleHost : public IBattleHost {
public:
    struct Event {
        std::string name;
        EventParameters parameters;
    };

    // The player's army the battle gets (retained; null gives an empty army).
    explicit RecordingBattleHost(engine::Dictionary* army = nullptr) : army_(army) {}

    engine::RefPtr<engine::Dictionary> getArmyConfig() override {
        return army_ ? army_ : engine::RefPtr<engine::Dictionary>(engine::Dictionary::create());
    }
    void setEnergy(int energy) override { energy_ = energy; }
    int getEnergy() const override { return energy_; }
    void addEnergy(int energy) override { energy_ = std::max(0, energy_ + energy); }
    std::vector<HeldPower> getPowers() const override { return powers_; }
    int countPower(int type) const override {
        const auto held = findPower(type);
        return held == powers_.cend() ? 0 : held->count;
    }
    int getPowerIdByType(int type) const override {
        const auto held = findPower(type);
        return held == powers_.cend() ? -1 : held->id;
    }
    // A stock used up leaves the list.
    void usePower(int type) override {
        const auto held = findPower(type);
        if (held == powers_.cend()) {
            return;
        }
        const auto index = held - powers_.cbegin();
        if (--powers_[index].count <= 0) {
            powers_.erase(powers_.begin() + index);
        }
    }
    int addCoins(int coins) override {
        coins_ += coins;
        return coins;
    }
    void addLevelGroup(int group) override { groups_.push_back(group); }
    void addLevel(int id, int stars) override { levels_.emplace_back(id, stars); }
    int addExp(int exp) override {
        exp_ += exp;
        return 0;
    }
    void removeUnit(int unitId, int postId) override { removed_.emplace_back(unitId, postId); }
    void saveProfile() override { ++saves_; }
    void logEvent(const std::string& name, const EventParameters& parameters) override {
        events_.push_back({name, parameters});
    }

    // The powers the battle's player holds.
    void setPowers(std::vector<HeldPower> powers) { powers_ = std::move(powers); }
    // The sum of every gold change.
    int getCoins() const { return coins_; }
    int getExp() const { return exp_; }
    const std::vector<int>& getGroups() const { return groups_; }
    // (stage id, stars) per recorded stage.
    const std::vector<std::pair<int, int>>& getLevels() const { return levels_; }
    // (unit id, post id) per soldier removed.
    const std::vector<std::pair<int, int>>& getRemovedUnits() const { return removed_; }
    int getSaves() const { return saves_; }
    const std::vector<Event>& getEvents() const { return events_; }

private:
    std::vector<HeldPower>::const_iterator findPower(int type) const {
        return std::find_if(powers_.begin(), powers_.end(),
                            [type](const HeldPower& power) { return power.type == type; });
    }

    engine::RefPtr<engine::Dictionary> army_;
    int energy_ = 0;
    std::vector<HeldPower> powers_;
    int coins_ = 0;
    int exp_ = 0;
    std::vector<int> groups_;
    std::vector<std::pair<int, int>> levels_;
    std::vector<std::pair<int, int>> removed_;
    int saves_ = 0;
    std::vector<Event> events_;
};
