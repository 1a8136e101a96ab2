/*
 * Turns a profile, from the running game or from the save file, into plain values that the robot's
 * checks can compare. Both sources meet in from(), which passes the data through the save's text
 * form and then copies out the lists. The snapshot also keeps the parsed root, from which
 * asLoadedText() builds a text with post ids renumbered. Missing data leaves default values rather
 * than failing.
 */
#include "robot/ProfileSnapshot.h"

#include <algorithm>

#include "catalogue/MapBuildConfig.h"
#include "engine/core/Plist.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileStorage.h"

namespace {

struct BuildKey {
    int type;
    const char* key;
};
// The save file's keys of the building kinds.
constexpr BuildKey kBuildKeys[] = {{MapBuildConfig::BARRACKS, "barrack_id"},
                                   {MapBuildConfig::RALLY, "rally_id"},
                                   {MapBuildConfig::MINE, "mine_id"},
                                   {MapBuildConfig::SHOP, "shop_id"},
                                   {MapBuildConfig::LAB, "lab_id"}};

// A missing list counts as empty, and entries that are not dictionaries are skipped, so the
// callers need no checks of their own.
template <class Read>
void forEach(const engine::Dictionary& root, const char* key, Read read) {
    const engine::Array* list = root.arrayValue(key);
    if (!list)
        return;
    for (const engine::Value& value : *list) {
        if (const engine::Dictionary* entry = value.asDictionary())
            read(*entry);
    }
}

Training readJob(const engine::Dictionary& entry) {
    Training job;
    job.setId(entry.intValue("id"));
    // Type 0 is a unit's training; any other number is read as a building's.
    job.setTrainingType(entry.intValue("type") == 0 ? Training::UNIT : Training::BUILD);
    job.setUnitId(entry.intValue("unit_id"));
    job.setBuildType(entry.intValue("build_type"));
    job.setBuildId(entry.intValue("build_id"));
    job.setCoins(entry.intValue("coins"));
    job.setDelay(entry.floatValue("delay"));
    job.setStart(entry.int64Value("start_time"));
    job.setClose(entry.stringValue("close") == "true");
    return job;
}

}  // namespace

ProfileSnapshot ProfileSnapshot::current() {
    // The profile in memory comes first, since it can be ahead of the file; the disk is read only
    // while no manager exists.
    if (ProfileManager::hasInstance())
        return from(ProfileManager::getInstance()->getProfile()->toDictionary());
    return onDisk();
}

ProfileSnapshot ProfileSnapshot::onDisk() {
    return from(engine::plist::readFile(ProfileStorage::savePath()));
}

ProfileSnapshot ProfileSnapshot::from(engine::RefPtr<engine::Dictionary> root) {
    ProfileSnapshot snapshot;
    if (!root)
        return snapshot;
    // Every value as text, as the file holds it.
    const std::string text = engine::plist::write(*root);
    // Writing and parsing again gives a profile from memory the same form as one read from disk,
    // so the two can be compared, and makes the snapshot's tree separate from the one passed in.
    snapshot.root = engine::plist::parse(text, "profile snapshot");
    // Text that does not parse gives a snapshot with default values and no root, just like a
    // missing profile.
    if (!snapshot.root)
        return snapshot;
    const engine::Dictionary& file = *snapshot.root;
    if (const engine::Dictionary* user = file.dictionaryValue("user")) {
        snapshot.coins = user->int64Value("coins");
        snapshot.diamonds = user->int64Value("diamonds");
        snapshot.exp = user->int64Value("exp");
        snapshot.level = user->intValue("level");
        snapshot.mineStart = user->int64Value("startTime");
        for (const BuildKey& build : kBuildKeys)
            snapshot.buildIds[build.type] = user->intValue(build.key);
    }
    forEach(file, "units", [&](const engine::Dictionary& entry) {
        snapshot.soldiers.push_back({entry.intValue("id"), entry.intValue("post_id")});
    });
    forEach(file, "trainings", [&](const engine::Dictionary& entry) {
        // One saved list is split in two by job type; the order within each half is kept.
        Training job = readJob(entry);
        (job.getTrainingType() == Training::UNIT ? snapshot.unitJobs : snapshot.buildJobs)
            .push_back(job);
    });
    forEach(file, "grid", [&](const engine::Dictionary& entry) {
        snapshot.grid.push_back({entry.intValue("unit_id"), entry.intValue("post_unit_id"),
                                 entry.intValue("x"), entry.intValue("y")});
    });
    forEach(file, "powers", [&](const engine::Dictionary& entry) {
        snapshot.powers.push_back(
            {entry.intValue("id"), entry.intValue("type"), entry.intValue("count")});
    });
    forEach(file, "levels", [&](const engine::Dictionary& entry) {
        // Keyed by level id, so a later entry with the same id replaces the stars of an earlier
        // one.
        snapshot.stagesWon[entry.intValue("id")] = entry.intValue("stars");
    });
    forEach(file, "tutorials", [&](const engine::Dictionary& entry) {
        snapshot.tutorials.push_back(entry.intValue("tutorial_id"));
    });
    forEach(file, "units_can_by", [&](const engine::Dictionary& entry) {
        snapshot.buyableKinds.push_back(entry.intValue("unit_id"));
    });
    return snapshot;
}

int ProfileSnapshot::soldiersOfKind(int kind) const {
    return static_cast<int>(std::count_if(soldiers.begin(), soldiers.end(),
                                          [kind](const Soldier& s) { return s.kind == kind; }));
}

int ProfileSnapshot::powerCount(int type) const {
    // Adds up all entries of the type: two entries with counts 2 and 3 give 5.
    int count = 0;
    for (const Power& power : powers) {
        if (power.type == type)
            count += power.count;
    }
    return count;
}

bool ProfileSnapshot::hasTutorial(int tutorial) const {
    return std::find(tutorials.begin(), tutorials.end(), tutorial) != tutorials.end();
}

// Renumbers each kind's soldiers from 0 in list order and makes the grid follow. Soldiers of kind
// 3 with post ids 5 and 9 become 0 and 1, and a grid entry for kind 3, post 9 becomes post 1. The
// work is done on a freshly parsed copy, so the snapshot's own root stays as it was. Without a
// root the text is empty.
std::string ProfileSnapshot::asLoadedText() const {
    if (!root)
        return {};
    const engine::RefPtr<engine::Dictionary> loaded =
        engine::plist::parse(engine::plist::write(*root), "profile snapshot");
    // (kind, saved post id) -> the post id the loader gives.
    std::map<std::pair<int, int>, int> renumbered;
    std::map<int, int> next;
    if (engine::Array* units = loaded->arrayValue("units")) {
        for (const engine::Value& value : *units) {
            engine::Dictionary* unit = value.asDictionary();
            if (!unit)
                continue;
            const int kind = unit->intValue("id");
            // A kind seen for the first time starts at 0, because the map creates its counter with
            // that value.
            const int post = next[kind]++;
            // If two soldiers share a kind and post id, emplace keeps the first, so a grid entry
            // with that pair follows the earlier soldier.
            renumbered.emplace(std::pair{kind, unit->intValue("post_id")}, post);
            unit->set("post_id", std::to_string(post));
        }
    }
    if (engine::Array* grid = loaded->arrayValue("grid")) {
        // Goes from the end so that removing an entry does not shift those still to be visited;
        // testing before the decrement also keeps an empty list from wrapping the unsigned index.
        for (std::size_t i = grid->size(); i-- > 0;) {
            engine::Dictionary* cell = grid->at(i).asDictionary();
            const auto found =
                cell ? renumbered.find({cell->intValue("unit_id"), cell->intValue("post_unit_id")})
                     : renumbered.end();
            // Entries that are not dictionaries, or name a soldier missing from the units, are
            // dropped from the text.
            if (found == renumbered.end()) {
                grid->removeAt(i);
                continue;
            }
            cell->set("post_unit_id", std::to_string(found->second));
        }
    }
    return engine::plist::write(*loaded);
}
