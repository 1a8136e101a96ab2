/*
 * Pairs each unit kind and power of the profile with its successor record in the catalogue, and
 * carries out a purchase. update() gathers ids without duplicates, then addUnit() and addPower()
 * turn an id into at most one offer holding both ids, the price and the numbers that differ.
 * buyItem() changes only the profile: the offers stay as they were, so update() must run
 * afterwards before the next successors appear.
 */
#include "buildings/LabModel.h"

#include <algorithm>
#include <string_view>

#include "catalogue/GameManager.h"
#include "catalogue/PowersManager.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Log.h"
#include "profile/ProfileManager.h"

namespace {

// A parameter worth showing: one that the improvement changes.
void addParam(LabItemModel::Params& params, const char* name, float current, float upped) {
    // The comparison is exact, so health going from 100 to 120 gives a line while a range of 80 in
    // both records gives none.
    if (current != upped)
        params.push_back(std::make_unique<UppingParametrs>(UppingParametrs{current, upped, name}));
}

// The numbers of a power's description the tile shows, by their path in it, and their names.
struct PowerNumber {
    std::string_view group;  // a nested dictionary ("bullet"), or empty for the top level
    std::string_view key;
    const char* name;
};
// The order here is the order of the tile's lines. Damage and range occur at the top level and
// under "bullet" with the same label.
constexpr PowerNumber kPowerNumbers[] = {
    {"", "health", "lab_health"},       {"", "damage", "lab_damage"},
    {"", "speed_x", "lab_speed"},       {"", "range", "lab_range"},
    {"", "duration", "lab_duration"},   {"", "bullet_count", "lab_bombs"},
    {"bullet", "damage", "lab_damage"}, {"bullet", "range", "lab_range"},
};

// Gives null when the description, the group or the key is absent, so a power needs only the
// entries that apply to it.
const engine::Value* powerNumber(const Power& power, const PowerNumber& number) {
    const engine::Dictionary* description = power.getDescription();
    if (description && !number.group.empty())
        description = description->dictionaryValue(number.group);
    return description ? description->find(number.key) : nullptr;
}

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void LabModel::update() {
    // This destroys the old offers, so tiles that borrow them must be rebuilt afterwards, as
    // LabView::update() does.
    items_.clear();
    ProfileManager* profile = ProfileManager::getInstance();
    std::vector<int> unitIds;
    for (const auto& entry : profile->getCanBuyUnits()) {
        if (!contains(unitIds, entry->unitId))
            unitIds.push_back(entry->unitId);
    }
    // Owned kinds come after the trainable ones, and repeats are skipped: trainable 1, 4 with
    // soldiers of kinds 4, 4, 7 gives 1, 4, 7.
    for (const auto& unit : profile->getUnits()) {
        if (!contains(unitIds, unit->id))
            unitIds.push_back(unit->id);
    }
    for (int id : unitIds)
        addUnit(id);
    std::vector<int> powerIds;
    for (const auto& power : profile->getPowers()) {
        if (!contains(powerIds, power->id)) {
            powerIds.push_back(power->id);
            addPower(power->id);
        }
    }
}

void LabModel::addUnit(int id) {
    GameManager* catalogue = GameManager::getInstance();
    const UnitInfo* current = catalogue->getUnitById(id);
    if (!current) {
        engine::log("Lab: unit kind %d is not in the catalogue; no improvement offered", id);
        return;
    }
    const UnitInfo* upper = catalogue->getUpperUnit(id, current->getName());
    // A kind with no successor, or one that is its own, yields no offer.
    if (!upper || upper->getId() == id)
        return;
    LabItemModel::Params params;
    addParam(params, "lab_health", current->getHealth(), upper->getHealth());
    addParam(params, "lab_damage", current->getDamage(), upper->getDamage());
    addParam(params, "lab_speed", current->getSpeedX(), upper->getSpeedX());
    addParam(params, "lab_range", current->getRange(), upper->getRange());
    items_.push_back(std::make_unique<LabItemModel>(LabItemModel::UNIT, id, upper->getId(),
                                                    current->getName(), upper->price,
                                                    std::move(params)));
}

void LabModel::addPower(int id) {
    PowersManager* powers = PowersManager::getInstance();
    const Power* current = powers->getPowerById(id);
    if (!current) {
        engine::log("Lab: power %d is not in the catalogue; no improvement offered", id);
        return;
    }
    const Power* upper = powers->getUpperPower(current->getName());
    // The shop's form is no improvement: it is what a player holding the laboratory's form
    // would get back while the laboratory stands below that form's level.
    if (!upper || upper->getId() == id || upper->shop)
        return;
    LabItemModel::Params params;
    for (const PowerNumber& number : kPowerNumbers) {
        const engine::Value* before = powerNumber(*current, number);
        const engine::Value* after = powerNumber(*upper, number);
        // Only a number found in both records can be compared; one that just one of them has is
        // left out.
        if (before && after)
            addParam(params, number.name, before->asFloat(), after->asFloat());
    }
    // The energy price is a field of the record, not of its description, so it is added apart from
    // the table and comes last.
    addParam(params, "lab_energy", static_cast<float>(current->getPriceEnergy()),
             static_cast<float>(upper->getPriceEnergy()));
    items_.push_back(std::make_unique<LabItemModel>(LabItemModel::POWER, id, upper->getId(),
                                                    current->getName(), upper->price,
                                                    std::move(params)));
}

bool LabModel::buyItem(const LabItemModel& item) {
    ProfileManager* profile = ProfileManager::getInstance();
    // Tested before anything changes, so a refusal leaves the profile as it was. Having exactly
    // the price is enough.
    if (static_cast<float>(profile->getCoins()) < item.getPrice())
        return false;
    if (item.getType() == LabItemModel::UNIT)
        profile->upUnitKeepingGrid(item.getId(), item.getUpperId());
    else
        profile->upPower(item.getId(), item.getUpperId());
    // Coins are whole, hence the cast: 300 coins and a price of 250 leave 50.
    profile->addCoins(-static_cast<int>(item.getPrice()));
    return true;
}
