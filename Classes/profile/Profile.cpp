/*
 * Holds the player's progress in memory and moves it to and from the save file: the constructor
 * loads, the destructor saves, and saveToSd() writes at other times. Loading empties the lists,
 * mends the stored tree and reads it section by section. Units must be read before the grid, whose
 * cells are matched against them. Post ids are numbered afresh on every load, so the stored ones
 * serve only to find each cell's soldier. toDictionary() writes the sections back under the keys
 * the loaders read.
 */
#include "profile/Profile.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "catalogue/Experience.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "profile/ProfileStorage.h"
#include "profile/SaveFileRules.h"
#include "profile/Training.h"

// Sections: reading the save file, then writing it.

namespace {

using engine::Array;
using engine::Dictionary;
using engine::RefPtr;
using engine::Value;

// The user keys of each building kind's level id.
struct BuildKey {
    int type;
    const char* key;
};
// loadUser() and toDictionary() both walk this table, so a kind listed here is read and written
// under the same key, and a kind left out is not kept in the file.
constexpr BuildKey kBuildKeys[] = {{MapBuildConfig::BARRACKS, "barrack_id"},
                                   {MapBuildConfig::SHOP, "shop_id"},
                                   {MapBuildConfig::LAB, "lab_id"},
                                   {MapBuildConfig::MINE, "mine_id"},
                                   {MapBuildConfig::RALLY, "rally_id"}};

// Calls `read` with each dictionary of the array under `key` (a missing section reads nothing).
template <class Read>
void forEachEntry(const Dictionary& root, const char* key, Read read) {
    const Array* array = root.arrayValue(key);
    if (!array)
        return;
    for (const Value& item : *array) {
        // An item that is not a dictionary is passed over, and the rest of the section is still
        // read.
        if (const Dictionary* entry = item.asDictionary())
            read(*entry);
    }
}

// int64_t is long on some platforms and long long on others; the cast settles on one type, so the
// choice of Value constructor does not depend on the platform.
Value number(int64_t value) {
    return Value(static_cast<long long>(value));
}

}  // namespace

Profile::Profile() {
    loadFromSd();
}

Profile::~Profile() {
    // The result of the write is not passed on from here; a caller who needs it calls saveToSd()
    // beforehand.
    saveToSd();
}

void Profile::loadFromSd() {
    // The loaders append, so without this a second load would double every list. The lists own
    // their records, so pointers to them taken earlier do not survive a reload.
    units_.clear();
    unitTrainings_.clear();
    buildTrainings_.clear();
    grid_.clear();
    powers_.clear();
    openedLevelGroups_.clear();
    levels_.clear();
    canBuyUnits_.clear();
    completedTutorials_.clear();
    // Set before the early return below, so that a player without a save file has the experience
    // table too.
    experiences_ = GameManager::getInstance()->getExpsConfiguration();

    const RefPtr<Dictionary> saved = ProfileStorage::read();
    if (!saved) {
        // With nothing stored, the mine counts from the present moment.
        mineStartTime_ = engine::clock().wallSeconds();
        return;
    }
    // The player keeps playing on a file that breaks the save file's rules: what breaks them is
    // capped or left out, each with a log line.
    std::vector<std::string> mends;
    // Everything below must read root and not saved, or what was capped or left out would come
    // back.
    const RefPtr<Dictionary> root = SaveFileRules::mended(*saved, SaveFileRules::knownIds(), mends);
    for (const std::string& mend : mends)
        engine::log("Save file: %s", mend.c_str());
    loadUser(root->dictionaryValue("user"));
    // The returned posts run index for index with units_, which loadGrid() relies on; nothing may
    // add or remove units between the two calls.
    const std::vector<int> storedPosts = loadUnits(*root);
    loadTrainings(*root);
    loadGrid(*root, storedPosts);
    forEachEntry(*root, "powers", [this](const Dictionary& entry) {
        powers_.push_back(std::make_unique<ProfilePower>(
            ProfilePower{entry.intValue("id"), entry.intValue("count"), entry.intValue("type")}));
    });
    forEachEntry(*root, "units_can_by", [this](const Dictionary& entry) {
        canBuyUnits_.push_back(std::make_unique<ProfileCanBuy>(
            ProfileCanBuy{entry.intValue("unit_id"), entry.stringValue("name_id")}));
    });
    forEachEntry(*root, "levels", [this](const Dictionary& entry) {
        levels_.push_back(std::make_unique<ProfileLevel>(
            ProfileLevel{entry.intValue("id"), entry.intValue("stars")}));
    });
    forEachEntry(*root, "opened_levels_group", [this](const Dictionary& entry) {
        openedLevelGroups_.push_back(
            std::make_unique<ProfileLevelGroup>(ProfileLevelGroup{entry.intValue("id")}));
    });
    // A file whose section is missing or empty still opens group 1, so the list is not empty after
    // a file has been read.
    if (openedLevelGroups_.empty()) {
        openedLevelGroups_.push_back(std::make_unique<ProfileLevelGroup>(ProfileLevelGroup{1}));
    }
    forEachEntry(*root, "tutorials", [this](const Dictionary& entry) {
        completedTutorials_.push_back(entry.intValue("tutorial_id"));
    });
}

void Profile::loadUser(const Dictionary* user) {
    // The present time stands unless a stored start replaces it at the end, so it also covers a
    // missing user section.
    mineStartTime_ = engine::clock().wallSeconds();
    if (!user)
        return;
    level_ = user->intValue("level");
    name_ = user->stringValue("name");
    coins_ = user->intValue("coins");
    diamonds_ = user->intValue("diamonds");
    battleEnergy_ = user->intValue("battle_energy");
    setBattleSpeed(user->intValue("battle_speed"));
    // Only a "0" switches off: older save files have no switches.
    musicOn_ = user->stringValue("music") != "0";
    soundOn_ = user->stringValue("sound") != "0";
    setLanguage(user->stringValue("lang"));
    exp_ = user->intValue("exp");
    for (const BuildKey& build : kBuildKeys)
        buildIds_[build.type] = user->intValue(build.key);
    // Kind 0 answers -1, as getBuildId() does for an unknown kind. It is not in kBuildKeys, so it
    // is never written to the file.
    buildIds_[0] = -1;
    levelNotified_ = user->intValue("level_notified");
    // Zero is not kept: it becomes 2, while a 1 or a 5 stays as stored.
    if (levelNotified_ == 0)
        levelNotified_ = 2;
    // The text is tested first because a missing start read as a number would overwrite the
    // present time set above.
    if (!user->stringValue("startTime").empty())
        mineStartTime_ = user->int64Value("startTime");
}

// Numbers the soldiers of each kind 0, 1, 2 in file order and returns the posts the file gave
// them. Units of kinds 4, 4, 7 with stored posts 3, 5, 3 get the posts 0, 1, 0, and the result is
// 3, 5, 3.
std::vector<int> Profile::loadUnits(const Dictionary& root) {
    // The soldiers already read of each kind, as the list grows.
    std::unordered_map<int, int> ofKind;
    std::vector<int> storedPosts;
    forEachEntry(root, "units", [this, &ofKind, &storedPosts](const Dictionary& entry) {
        const int kind = entry.intValue("id");
        // The first sight of a kind creates its counter at 0; the postfix increment hands out the
        // number before raising it.
        units_.push_back(std::make_unique<ProfileUnit>(
            ProfileUnit{kind, ofKind[kind]++, entry.intValue("count")}));
        storedPosts.push_back(entry.intValue("post_id"));
    });
    return storedPosts;
}

void Profile::loadTrainings(const Dictionary& root) {
    forEachEntry(root, "trainings", [this](const Dictionary& entry) {
        auto training = std::make_unique<Training>();
        training->setId(entry.intValue("id"));
        training->setBuildId(entry.intValue("build_id"));
        training->setDelay(entry.floatValue("delay"));
        training->setCoins(entry.intValue("coins"));
        training->setStart(entry.int64Value("start_time"));
        training->setUnitId(entry.intValue("unit_id"));
        training->setBuildType(entry.intValue("build_type"));
        training->setClose(entry.boolValue("close"));
        // Any type other than UNIT is taken as a building job, so each entry lands in one of the
        // two lists.
        const bool unitJob = entry.intValue("type") == Training::UNIT;
        training->setTrainingType(unitJob ? Training::UNIT : Training::BUILD);
        (unitJob ? unitTrainings_ : buildTrainings_).push_back(std::move(training));
    });
}

// Ties each stored cell to a soldier of the same kind and stored post, then gives the cell that
// soldier's new post. With the units 4, 4, 7 of the example at loadUnits(), a cell for unit 4 at
// post 5 finds index 1 and is kept with post 1. A cell that finds no free soldier is left out.
void Profile::loadGrid(const Dictionary& root, const std::vector<int>& storedPosts) {
    // A soldier takes one cell at most. Of two cells naming the same soldier, the second goes to
    // another with the same kind and stored post, or is dropped.
    std::vector<bool> placed(units_.size(), false);
    forEachEntry(root, "grid", [&](const Dictionary& entry) {
        ProfileUnitGrid cell{entry.intValue("post_unit_id"), entry.intValue("unit_id"),
                             entry.intValue("x"), entry.intValue("y")};
        for (std::size_t i = 0; i < units_.size(); ++i) {
            if (placed[i] || units_[i]->id != cell.unitId || storedPosts[i] != cell.postUnitId)
                continue;
            placed[i] = true;
            cell.postUnitId = units_[i]->postId;
            grid_.push_back(std::make_unique<ProfileUnitGrid>(cell));
            // Ends the search for this cell only; going on would place it again for every further
            // match.
            return;
        }
    });
}

void Profile::setLanguage(const std::string& language) {
    // Any language but these two becomes empty text, which toDictionary() leaves out of the file.
    language_ = language == "en" || language == "ru" ? language : std::string();
}

bool Profile::saveToSd() {
    return ProfileStorage::write(toDictionary());
}

// Builds a new tree on each call and leaves the writing to saveToSd(). The keys must stay equal to
// those the loaders read: one renamed on a single side loses its data at the next start.
RefPtr<Dictionary> Profile::toDictionary() {
    const RefPtr<Dictionary> root = engine::makeRef<Dictionary>();

    const RefPtr<Dictionary> user = engine::makeRef<Dictionary>();
    user->set("name", "user");
    user->set("level", level_);
    user->set("coins", coins_);
    user->set("diamonds", diamonds_);
    user->set("startTime", number(mineStartTime_));
    user->set("level_notified", levelNotified_);
    user->set("battle_energy", battleEnergy_);
    user->set("battle_speed", battleSpeed_);
    // The switches are written as 1 or 0 because loadUser() takes "0" alone as off.
    user->set("music", musicOn_ ? 1 : 0);
    user->set("sound", soundOn_ ? 1 : 0);
    if (!language_.empty())
        user->set("lang", language_);
    user->set("exp", exp_);
    // A kind missing from the map is written as 0. The lookup by [] also adds it to the map, which
    // is why this method cannot be const.
    for (const BuildKey& build : kBuildKeys)
        user->set(build.key, buildIds_[build.type]);
    root->set("user", user);

    // Each section is an array of dictionaries, one per record.
    auto section = [&root](const char* key, const auto& list, auto fill) {
        // Expects lists of pointers, hence the *record below; the tutorials are plain numbers and
        // are written by their own loop. An empty list still gives its key an empty array.
        const RefPtr<Array> array = engine::makeRef<Array>();
        for (const auto& record : list) {
            const RefPtr<Dictionary> entry = engine::makeRef<Dictionary>();
            fill(*entry, *record);
            array->add(entry);
        }
        root->set(key, array);
    };
    section("units", units_, [](Dictionary& entry, const ProfileUnit& unit) {
        entry.set("id", unit.id);
        entry.set("count", unit.count);
        // This is the number given in memory, not the one read from the file. The grid's
        // post_unit_id uses the same numbering, so both sections must come from the same save to
        // match again.
        entry.set("post_id", unit.postId);
    });
    const RefPtr<Array> trainings = engine::makeRef<Array>();
    // Both lists share one array, unit jobs first; "type" is what lets loadTrainings() part them
    // again.
    for (const List<Training>* list : {&unitTrainings_, &buildTrainings_}) {
        for (const auto& training : *list) {
            const RefPtr<Dictionary> entry = engine::makeRef<Dictionary>();
            entry->set("build_id", training->getBuildId());
            entry->set("type", static_cast<int>(training->getTrainingType()));
            entry->set("build_type", training->getBuildType());
            entry->set("coins", training->getCoins());
            entry->set("delay", training->getDelay());
            entry->set("start_time", number(training->getStart()));
            entry->set("unit_id", training->getUnitId());
            entry->set("id", training->getId());
            // A cancelled job must not come back when the file is read again.
            if (training->isClose())
                entry->set("close", true);
            trainings->add(entry);
        }
    }
    root->set("trainings", trainings);
    section("grid", grid_, [](Dictionary& entry, const ProfileUnitGrid& cell) {
        entry.set("unit_id", cell.unitId);
        entry.set("x", cell.x);
        entry.set("y", cell.y);
        entry.set("post_unit_id", cell.postUnitId);
    });
    section("powers", powers_, [](Dictionary& entry, const ProfilePower& power) {
        entry.set("id", power.id);
        entry.set("count", power.count);
        entry.set("type", power.type);
    });
    section("opened_levels_group", openedLevelGroups_,
            [](Dictionary& entry, const ProfileLevelGroup& group) { entry.set("id", group.id); });
    section("levels", levels_, [](Dictionary& entry, const ProfileLevel& level) {
        entry.set("id", level.id);
        entry.set("stars", level.stars);
    });
    section("units_can_by", canBuyUnits_, [](Dictionary& entry, const ProfileCanBuy& unit) {
        entry.set("unit_id", unit.unitId);
        entry.set("name_id", unit.nameId);
    });
    const RefPtr<Array> tutorials = engine::makeRef<Array>();
    for (int tutorial : completedTutorials_) {
        const RefPtr<Dictionary> entry = engine::makeRef<Dictionary>();
        entry->set("tutorial_id", tutorial);
        tutorials->add(entry);
    }
    root->set("tutorials", tutorials);
    return root;
}

int Profile::getBuildId(int buildType) const {
    // Searching with find() keeps a question about an unknown kind from adding an entry for it.
    const auto found = buildIds_.find(buildType);
    return found == buildIds_.end() ? -1 : found->second;
}

bool Profile::hasLevel(int id) const {
    return std::any_of(levels_.begin(), levels_.end(),
                       [id](const auto& stage) { return stage->id == id; });
}

bool Profile::hasLevelGroup(int id) const {
    return std::any_of(openedLevelGroups_.begin(), openedLevelGroups_.end(),
                       [id](const auto& group) { return group->id == id; });
}

bool Profile::canBuyUnit(int unitId) const {
    return std::any_of(canBuyUnits_.begin(), canBuyUnits_.end(),
                       [unitId](const auto& unit) { return unit->unitId == unitId; });
}

// Looks at the record and not at its stock, so a power with a count of 0 still answers true.
bool Profile::hasPower(int id) const {
    return std::any_of(powers_.begin(), powers_.end(),
                       [id](const auto& power) { return power->id == id; });
}

// Moves the kind to the next level id, 3 to 4 for instance, and returns false for a kind without
// an entry. The catalogue is not asked whether that level exists; BuildingLevels::hasNext()
// answers that for the caller.
bool Profile::upBuildId(int buildType) {
    const auto found = buildIds_.find(buildType);
    if (found == buildIds_.end())
        return false;
    ++found->second;
    return true;
}

// Gives the unit the lowest post that no other soldier of its kind holds: with others at 0, 1 and
// 3 it gets 2. Soldiers of other kinds do not matter, since posts are counted per kind. Cells in
// grid_ are not changed here.
void Profile::checkUnitPostId(ProfileUnit* unit) const {
    std::set<int> taken;
    for (const auto& owned : units_) {
        // Comparing addresses leaves the unit itself out, so its present post counts as free and
        // may be given to it again.
        if (owned->id == unit->id && owned.get() != unit)
            taken.insert(owned->postId);
    }
    int free = 0;
    // The search must end: n taken posts cannot cover all the numbers from 0 to n.
    while (taken.count(free) != 0)
        ++free;
    unit->postId = free;
}
