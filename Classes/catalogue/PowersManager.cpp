/*
 * Reads the whole powers file into owned records when the manager is created, then answers lookups
 * by scanning them in file order. readPower fills one record per entry. The lookups hand out plain
 * pointers into the manager's list, and getUpperPower also weighs each condition against the
 * current player's progress.
 */
#include "catalogue/PowersManager.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/PlayerProgress.h"
#include "engine/core/Numbers.h"

namespace {

constexpr const char* kPowersFile = "game_powers.plist";

std::unique_ptr<PowersManager> instance;

std::unique_ptr<Power> readPower(const engine::Dictionary& entry) {
    auto power = std::make_unique<Power>();
    power->setId(entry.intValue("id"));
    // The file may give a fractional price, but the record holds whole energy.
    power->setPriceEnergy(engine::truncatedInt(entry.floatValue("price_energy")));
    // The record retains this dictionary, so it outlasts the entry it came from.
    power->setDesctiption(entry.dictionaryValue("description"));
    power->setPowerImage(entry.stringValue("off_image"));
    power->setPowerImageSelected(entry.stringValue("on_image"));
    power->setCondition(Condition::parse(entry.stringValue("condition")));
    power->setName(entry.stringValue("name"));
    power->shop = entry.boolValue("shop");
    power->price = entry.floatValue("price");
    power->setPowerType(entry.intValue("type"));
    return power;
}

}  // namespace

PowersManager* PowersManager::getInstance() {
    if (!instance)
        instance.reset(new PowersManager());
    return instance.get();
}

// Pointers from the lookups dangle after this; the next getInstance reads the catalogue again.
bool PowersManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    instance.reset();
    return existed;
}

PowersManager::PowersManager() {
    for (const auto& entry : readCatalogueEntries(kPowersFile, "powers")) {
        powers_.push_back(readPower(*entry));
    }
}

Power* PowersManager::getPowerById(int id) const {
    for (const auto& power : powers_) {
        if (power->getId() == id)
            return power.get();
    }
    return nullptr;
}

std::vector<Power*> PowersManager::getShopPowers() const {
    std::vector<Power*> shopPowers;
    for (const auto& power : powers_) {
        if (power->shop)
            shopPowers.push_back(power.get());
    }
    return shopPowers;
}

Power* PowersManager::getUpperPower(const std::string& name) const {
    const IPlayerProgress* progress = PlayerProgress::current();
    for (const auto& power : powers_) {
        const Condition* condition = power->getCondition();
        // The scan stops at the first match, so the strongest form is found only if the file lists
        // it before the weaker ones of that name. A power without a condition is never returned.
        if (power->getName() == name && condition && condition->accept(progress)) {
            return power.get();
        }
    }
    return nullptr;
}
