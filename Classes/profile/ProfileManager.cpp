/*
 * Carries out the changes and queries the screens make on one in-memory Profile, and holds the
 * listeners that follow its balances. A change edits the profile's lists or numbers and, unless it
 * leaves saving to the caller, writes the whole save file; the balance operations also pass the
 * new value to their listener. Purchases edit their list first and then go through changeCoins, so
 * a single save covers both. Rally grid entries point at soldiers by kind and post id, so code
 * that changes either for a placed soldier has to change the matching entry too.
 */
#include "profile/ProfileManager.h"

#include <algorithm>
#include <limits>

#include "catalogue/Barrack.h"
#include "catalogue/Experience.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/PowersManager.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Clock.h"
#include "engine/native/NativeBridge.h"
#include "profile/Training.h"

namespace {

std::unique_ptr<ProfileManager> instance;
// Kept outside the manager, so one installed hook outlives DeleteInstance and serves every later
// manager.
ProfileManager::ToastHook toastHook;

// The first string is the event's name; the rest alternate parameter name and value, as in
// logLevelUp.
void logEvent(const std::vector<std::string>& nameAndParameters) {
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          nameAndParameters);
}

// The sum held at the int's bounds, so a balance read from a file near a bound never wraps.
int boundedSum(int balance, long long change) {
    // Added as long long before clamping: 2147483000 + 1000 gives 2147484000, which is then held
    // at 2147483647.
    const long long sum = static_cast<long long>(balance) + change;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// A price in whole gold, truncated towards zero and held within the int's range.
long long wholeGold(float price) {
    // As a float the int maximum rounds up to 2147483648, one past what an int holds, so the
    // result is a long long and callers negate it as one. A price of 149.99 gives 149.
    constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max());
    return static_cast<long long>(std::clamp(price, -kLimit, kLimit));
}

// A power the laboratory gave: one of the catalogue that the shop does not sell.
bool isImprovement(int powerId) {
    // An id the catalogue does not know counts as no improvement, so usePower drops such a power
    // once its stock is used up.
    const Power* power = PowersManager::getInstance()->getPowerById(powerId);
    return power != nullptr && !power->shop;
}

// Removes the first element that matches, if any.
template <class List, class Match>
void removeFirst(List& list, Match match) {
    // The lists own their records, so erasing one frees it and pointers to it held elsewhere
    // dangle.
    const auto found = std::find_if(list.begin(), list.end(), match);
    if (found != list.end())
        list.erase(found);
}

}  // namespace

// The first call builds the Profile, which reads the save file. The pointer is good until
// DeleteInstance.
ProfileManager* ProfileManager::getInstance() {
    if (!instance)
        instance.reset(new ProfileManager());
    return instance.get();
}

void ProfileManager::forgetListeners() {
    // Tests the instance directly, since getInstance would make a manager and read the file just
    // to clear it.
    if (!instance)
        return;
    instance->coinsListener_ = nullptr;
    instance->diamondsListener_ = nullptr;
    instance->expListener_ = nullptr;
    instance->energyListener_ = nullptr;
    instance->needUpdateListener_ = nullptr;
}

bool ProfileManager::hasInstance() {
    return instance != nullptr;
}

bool ProfileManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    // Frees the listeners and every record handed out along with the profile; the next getInstance
    // reads the file again.
    instance.reset();
    return existed;
}

void ProfileManager::setToastHook(ToastHook hook) {
    toastHook = std::move(hook);
}

ProfileManager::ProfileManager() : profile_(std::make_unique<Profile>()) {}

// Needs no save of its own: destroying profile_ runs Profile's destructor, which saves.
ProfileManager::~ProfileManager() = default;

int ProfileManager::getMaxExp() const {
    for (const auto& entry : profile_->getExperiences()) {
        if (entry->getLevel() == profile_->getLevel())
            return entry->getCount();
    }
    // Reached when the player has passed the table's last level, so a caller that divides by the
    // result must allow for 0.
    return 0;
}

bool ProfileManager::isCompliteTutorial(int tutorial) const {
    const auto& done = profile_->getCompletedTutorials();
    return std::find(done.begin(), done.end(), tutorial) != done.end();
}

// The pointer stays good while other stages are added, because each record is allocated on its own
// and the list only holds its owner.
Profile::ProfileLevel* ProfileManager::getBattleLevelById(int id) const {
    for (const auto& level : profile_->getLevels()) {
        if (level->id == id)
            return level.get();
    }
    return nullptr;
}

int ProfileManager::getPowerIdByType(int type) const {
    for (const auto& power : profile_->getPowers()) {
        if (power->type == type)
            return power->id;
    }
    return -1;
}

// 0 can also mean an improvement whose stock is used up; getPowerIdByType still returns its id
// then.
int ProfileManager::countPower(int type) const {
    for (const auto& power : profile_->getPowers()) {
        if (power->type == type)
            return power->count;
    }
    return 0;
}

// Setting a listener does not call it, here or in the three setters below; a view must fetch its
// first value itself.
void ProfileManager::setChangeDaemondListener(std::function<void(int)> listener) {
    diamondsListener_ = std::move(listener);
}

void ProfileManager::setChangeUserExpListener(std::function<void(int, int, int)> listener) {
    expListener_ = std::move(listener);
}

void ProfileManager::setChangeCoinsListener(std::function<void(int)> listener) {
    coinsListener_ = std::move(listener);
}

void ProfileManager::setChangeBattleEnergyCallback(std::function<void(int)> listener) {
    energyListener_ = std::move(listener);
}

void ProfileManager::addCoins(int coins) {
    changeCoins(coins);
}

void ProfileManager::changeCoins(long long coins) {
    // Only gains are logged; purchases arrive here as negative amounts.
    if (coins > 0)
        logEvent({"Collect coin"});
    profile_->setCoins(boundedSum(profile_->getCoins(), coins));
    save();
    if (coinsListener_)
        coinsListener_(profile_->getCoins());
}

void ProfileManager::addDiamonds(int diamonds) {
    profile_->setDiamonds(boundedSum(profile_->getDiamonds(), diamonds));
    // Called before the save, so anything the listener changes in the profile is written too.
    if (diamondsListener_)
        diamondsListener_(profile_->getDiamonds());
    save();
}

void ProfileManager::addEnergy(int energy) {
    // With 3 energy held, adding -5 gives 0. setEnergy stores its value unchecked.
    profile_->setBattleEnergy(std::max(0, boundedSum(profile_->getBattleEnergy(), energy)));
    if (energyListener_)
        energyListener_(profile_->getBattleEnergy());
}

void ProfileManager::setEnergy(int energy) {
    profile_->setBattleEnergy(energy);
    if (energyListener_)
        energyListener_(profile_->getBattleEnergy());
}

// Suppose level 1 needs 100 and level 2 needs 200. A level 1 player with 0 experience who gains
// 350 passes the first entry with 250 left and the second with 50 left, ending at level 3.
void ProfileManager::addExp(int exp) {
    profile_->setExp(boundedSum(profile_->getExp(), exp));
    const int diamondsBefore = profile_->getDiamonds();
    // The table lists levels in increasing order, so one walk can pass several levels.
    for (const auto& entry : profile_->getExperiences()) {
        if (entry->getLevel() != profile_->getLevel() || profile_->getExp() < entry->getCount()) {
            continue;
        }
        profile_->setLevel(boundedSum(profile_->getLevel(), 1));
        profile_->setDiamonds(boundedSum(profile_->getDiamonds(), entry->getDiamonds()));
        // Logged after the level and diamonds change, so the event carries the new level and the
        // reward.
        logLevelUp();
        // Several levels gained in one call leave a single pending notice, which levelNotify
        // clears.
        profile_->setLevelNotified(1);
        profile_->setExp(
            boundedSum(profile_->getExp(), -static_cast<long long>(entry->getCount())));
    }
    // Told once, after the walk, with the final balance, and only if a level gave diamonds.
    if (diamondsListener_ && profile_->getDiamonds() != diamondsBefore)
        diamondsListener_(profile_->getDiamonds());
    save();
    // Called even when no level was gained; getMaxExp looks up the level just reached.
    if (expListener_)
        expListener_(profile_->getExp(), profile_->getLevel(), getMaxExp());
}

void ProfileManager::logLevelUp() const {
    logEvent({"LevelUp", "level", std::to_string(profile_->getLevel()), "gold",
              std::to_string(profile_->getCoins()), "diamonds",
              std::to_string(profile_->getDiamonds()), "units",
              std::to_string(profile_->getUnits().size())});
}

void ProfileManager::setMineStartTime() {
    // Wall-clock time, so the stored moment still means something after the game has been closed
    // and reopened.
    profile_->setMineStartTime(engine::clock().wallSeconds());
    save();
}

void ProfileManager::levelNotify() {
    profile_->setLevelNotified(2);
    save();
}

void ProfileManager::setCompleteTutorial(int tutorial) {
    profile_->getCompletedTutorials().push_back(tutorial);
    save();
}

void ProfileManager::addLevelGroup(int group) {
    profile_->getOpenedLevelGroups().push_back(
        std::make_unique<Profile::ProfileLevelGroup>(Profile::ProfileLevelGroup{group}));
    save();
}

void ProfileManager::addLevel(int id, int stars) {
    if (Profile::ProfileLevel* level = getBattleLevelById(id)) {
        // With 2 stars stored, a win with 1 or 2 ends here without writing the file; 3 replaces
        // them.
        if (level->stars >= stars)
            return;
        level->stars = stars;
    } else {
        profile_->getLevels().push_back(
            std::make_unique<Profile::ProfileLevel>(Profile::ProfileLevel{id, stars}));
    }
    save();
}

void ProfileManager::pushUnit(int unitId) {
    // The post id 0 given here is provisional; the overload below replaces it.
    pushUnit(std::make_unique<ProfileUnit>(ProfileUnit{unitId, 0, 0}));
    save();
}

void ProfileManager::pushUnit(std::unique_ptr<ProfileUnit> unit) {
    // Chosen before the soldier joins the list, so its provisional id is not among those taken.
    // With posts 0 and 2 held, it gets 1.
    profile_->checkUnitPostId(unit.get());
    profile_->getUnits().push_back(std::move(unit));
}

void ProfileManager::removeUnit(int unitId, int postId) {
    removeFirst(getUnits(),
                [&](const auto& unit) { return unit->id == unitId && unit->postId == postId; });
    // The grid entry has to go with the soldier: a later recruit can be given the freed post id
    // and would otherwise inherit the place.
    removeFirst(getGrid(), [&](const auto& cell) {
        return cell->unitId == unitId && cell->postUnitId == postId;
    });
}

void ProfileManager::removeAllUnits() {
    getUnits().clear();
}

void ProfileManager::upUnit(int oldId, int newId) {
    for (const auto& entry : getCanBuyUnits()) {
        if (entry->unitId == oldId)
            entry->unitId = newId;
    }
    // Post ids are left alone here; upUnitKeepingGrid hands out new ones before it calls this.
    for (const auto& unit : getUnits()) {
        if (unit->id == oldId)
            unit->id = newId;
    }
}

void ProfileManager::upUnitKeepingGrid(int oldId, int newId) {
    if (oldId == newId)
        return;
    // One above the highest post id of the new kind, leaving gaps unfilled. If that kind holds 0
    // and 3, the converted soldiers get 4, 5 and so on; if it has no soldiers, numbering starts at
    // 0.
    int nextPostId = 0;
    for (const auto& unit : getUnits()) {
        if (unit->id == newId)
            nextPostId = std::max(nextPostId, unit->postId + 1);
    }
    for (const auto& unit : getUnits()) {
        if (unit->id != oldId)
            continue;
        // The entry is found by the soldier's old kind and post id, so this must come before both
        // are overwritten below. Entries already moved bear the new kind and cannot match again.
        for (const auto& cell : getGrid()) {
            if (cell->unitId == oldId && cell->postUnitId == unit->postId) {
                cell->unitId = newId;
                cell->postUnitId = nextPostId;
                break;
            }
        }
        unit->id = newId;
        unit->postId = nextPostId++;
    }
    for (const auto& training : profile_->getUnitTrainings()) {
        // A queued job of another type keeps its number even if it equals oldId.
        if (training->getTrainingType() == Training::UNIT && training->getUnitId() == oldId)
            training->setUnitId(newId);
    }
    // The soldiers have their new kind by now, so this call only converts the buyable entries.
    upUnit(oldId, newId);
}

void ProfileManager::addGridItem(int unitId, int postId, int x, int y) {
    // The record lists the post id before the kind, the reverse of this method's parameters.
    getGrid().push_back(
        std::make_unique<Profile::ProfileUnitGrid>(Profile::ProfileUnitGrid{postId, unitId, x, y}));
    save();
}

void ProfileManager::removeGridItem(int unitId) {
    removeFirst(getGrid(), [&](const auto& cell) { return cell->unitId == unitId; });
}

void ProfileManager::clearGrid() {
    getGrid().clear();
}

void ProfileManager::buyUnit(int unitId, const std::string& name, float price) {
    getCanBuyUnits().push_back(
        std::make_unique<Profile::ProfileCanBuy>(Profile::ProfileCanBuy{unitId, name}));
    // This saves the new entry together with the lowered balance.
    changeCoins(-wholeGold(price));
}

void ProfileManager::buyPower(int id, int type, float price) {
    const auto& powers = getPowers();
    // Matched by type, not id: a power already held keeps its own id, perhaps an improved one, and
    // the id passed in is used only for a new entry.
    const auto held = std::find_if(powers.begin(), powers.end(),
                                   [type](const auto& power) { return power->type == type; });
    if (held != powers.end()) {
        ++(*held)->count;
    } else {
        getPowers().push_back(
            std::make_unique<Profile::ProfilePower>(Profile::ProfilePower{id, 1, type}));
    }
    changeCoins(-wholeGold(price));
}

void ProfileManager::usePower(int type) {
    auto& powers = getPowers();
    const auto held = std::find_if(powers.begin(), powers.end(),
                                   [type](const auto& power) { return power->type == type; });
    // The count is lowered only when above 0, so an improvement resting at 0 never goes negative.
    // A stock of 2 becomes 1 and stays; a stock of 1 is erased unless it is an improvement.
    if (held != powers.end() && (*held)->count > 0 && --(*held)->count == 0 &&
        !isImprovement((*held)->id))
        powers.erase(held);
    save();
}

void ProfileManager::upPower(int oldId, int newId) {
    for (const auto& power : getPowers()) {
        // Type and count stay as they are, so buying and using by type still find the entry.
        if (power->id == oldId)
            power->id = newId;
    }
    save();
}

void ProfileManager::upgradeBuild(int buildType) {
    switch (buildType) {
        case MapBuildConfig::BARRACKS:
        case MapBuildConfig::RALLY:
        case MapBuildConfig::MINE:
        case MapBuildConfig::SHOP:
        case MapBuildConfig::LAB:
            break;
        default:
            // Other kinds change nothing: no save, toast or listener call.
            return;
    }
    // A kind the profile does not have yet starts from 0.
    const bool known = profile_->getBuildIds().count(buildType) != 0;
    // getBuildId gives -1 for a kind the profile lacks, which would make the first level 0, hence
    // the separate case. A building at 2 goes to 3.
    const int level = known ? profile_->getBuildId(buildType) + 1 : 1;
    profile_->setBuildId(buildType, level);
    if (buildType == MapBuildConfig::BARRACKS) {
        // The new level is also the id of the barracks record, whose unit becomes trainable; a
        // level without a record unlocks nothing.
        if (const Barrack* barrack = GameManager::getInstance()->getBarrackById(level)) {
            getCanBuyUnits().push_back(std::make_unique<Profile::ProfileCanBuy>(
                Profile::ProfileCanBuy{barrack->getUnlockUnitId(), barrack->getUnlockUnitName()}));
        }
    }
    save();
    if (toastHook)
        toastHook(Resources::STRING_UPGRADE_COMPLITED);
    if (needUpdateListener_)
        needUpdateListener_();
}

engine::RefPtr<engine::Dictionary> ProfileManager::getArmyConfig() {
    const auto units = engine::makeRef<engine::Array>();
    for (const auto& cell : getGrid()) {
        UnitInfo* info = GameManager::getInstance()->getUnitById(cell->unitId);
        // A soldier whose kind is not in the catalogue is left out of the battle.
        if (!info)
            continue;
        // The catalogue record is looked up by kind alone, so the post id is set for each grid
        // entry, ahead of createUnitDict.
        info->setPostId(cell->postUnitId);
        const auto slot = engine::makeRef<engine::Dictionary>();
        // Each slot stands for one grid entry, so two soldiers of a kind make two slots of one.
        slot->set("unit_counts", "1");
        slot->set("direct", "0");
        slot->set("position_x", cell->x);
        slot->set("position_y", cell->y);
        slot->set("units_icon",
                  std::string(Resources::UNIT_IMAGE_FOLDER) + "rally_" + info->getName() + ".png");
        slot->set("per_cols", "1");
        slot->set("unit", info->createUnitDict());
        units->add(slot);
    }
    auto root = engine::makeRef<engine::Dictionary>();
    root->set("units", units);
    return root;
}
