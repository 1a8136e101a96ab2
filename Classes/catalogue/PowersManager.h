// The catalogue of battle powers, read from "game_powers.plist".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/Power.h"

// Owns the power records, in file order. Created on first use, which reads the whole file.
// Game thread only.
class PowersManager {
public:
    static PowersManager* getInstance();
    // Destroys the manager and its records; true if there was one.
    static bool DeleteInstance();

    const std::vector<std::unique_ptr<Power>>& getPowers() const { return powers_; }
    // The first power with that id, or null.
    Power* getPowerById(int id) const;
    // A new list of the powers sold in the shop, in file order (the records stay the manager's).
    std::vector<Power*> getShopPowers() const;
    // The first power, in file order, named `name` that has a condition the current player's
    // progress (PlayerProgress) satisfies, or null: the strongest form of that power the player
    // may have.
    Power* getUpperPower(const std::string& name) const;

private:
    PowersManager();

    std::vector<std::unique_ptr<Power>> powers_;
};
