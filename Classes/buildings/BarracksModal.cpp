/*
 * Decides which unit kinds the barracks offer, which they show as locked, and whether an order
 * goes through. getUnits() collects the kinds from the profile and keeps them in units_;
 * getLockUnits() relies on that list and has to be called after it. order() works on the training
 * jobs and the profile's coins instead and does not touch units_.
 */
#include "buildings/BarracksModal.h"

#include <algorithm>

#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "profile/ProfileManager.h"
#include "profile/TrainingManager.h"
#include "services/ResourceManager.h"

namespace {

// The id of the first barracks level that unlocks a kind of that name, or 0.
int unlockingBarracksLevel(const std::string& name) {
    GameManager* catalogue = GameManager::getInstance();
    // Ids are tried from 1 upwards until one has no record, so level ids must be consecutive: a
    // gap would hide the levels after it.
    for (int id = 1; Barrack* level = catalogue->getBarrackById(id); ++id) {
        if (level->getUnlockUnitName() == name)
            return id;
    }
    return 0;
}

}  // namespace

// Both checks come before any change, so a refused order leaves jobs and coins as they were.
BarracksModal::OrderResult BarracksModal::order(const UnitInfo& unit, const Barrack& level) {
    TrainingManager* jobs = TrainingManager::getInstance();
    // A full queue, or one already past the limit, takes no more.
    if (jobs->getValidUnitTrainingsSize() >= level.getMaxQueueTraining())
        return OrderResult::QUEUE_FULL;
    ProfileManager* profile = ProfileManager::getInstance();
    if (unit.getTrainingPrice() > static_cast<float>(profile->getCoins()))
        return OrderResult::NOT_ENOUGH;
    // The check above uses the full price, the payment its whole part: 99.5 is refused with 99
    // coins, but with 100 it is queued for 99.
    const int price = engine::truncatedInt(unit.getTrainingPrice());
    jobs->addTrainingUnit(unit.getId(), static_cast<float>(unit.getTrainingTime()),
                          MapBuildConfig::BARRACKS, price);
    profile->addCoins(-price);
    return OrderResult::QUEUED;
}

std::vector<UnitInfo*> BarracksModal::getUnits() {
    // The list is rebuilt on each call, so kinds gained since the last one are included.
    units_.clear();
    for (const auto& entry : ProfileManager::getInstance()->getCanBuyUnits()) {
        UnitInfo* unit = GameManager::getInstance()->getUnitById(entry->unitId);
        if (!unit) {
            engine::log("Barracks: unit kind %d (%s) is not in the catalogue, not offered",
                        entry->unitId, entry->nameId.c_str());
            continue;
        }
        units_.push_back(unit);
    }
    return units_;
}

std::vector<UnitInfo*> BarracksModal::getLockUnits() const {
    std::vector<UnitInfo*> locked;
    const auto named = [](const std::vector<UnitInfo*>& list, const std::string& name) {
        return std::any_of(list.begin(), list.end(),
                           [&name](const UnitInfo* unit) { return unit->getName() == name; });
    };
    for (const auto& unit : GameManager::getInstance()->getAllUnits()) {
        const std::string& name = unit->getName();
        // Skips kinds already trainable, names already listed, and kinds that no barracks level
        // unlocks.
        if (named(units_, name) || named(locked, name) || unlockingBarracksLevel(name) == 0)
            continue;
        locked.push_back(unit.get());
    }
    return locked;
}

// For a kind from getLockUnits() the level is at least 1, as kinds without an unlocking level are
// left out there.
std::string BarracksModal::getLockText(const UnitInfo& unit) {
    return ResourceManager::getInstance()->getString(
        Resources::STRING_NEED_BARRACKS_LEVEL,
        {std::to_string(unlockingBarracksLevel(unit.getName()))});
}
