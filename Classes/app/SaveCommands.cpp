/*
 * Gathers the ids that the game's data defines and runs the two save transfers with them. knownIds
 * reads the catalogue's singletons and the campaign files into one KnownIds; importSave builds its
 * check from that, while exportSave passes just the path. Both commands hold a CatalogueSession,
 * which deletes the singletons at the end, and report turns the outcome into a message and an exit
 * code. AppDelegate also installs knownIds as a source for the running game, so that function must
 * leave the singletons alive.
 */
#include "app/SaveCommands.h"

#include <algorithm>
#include <cstdio>

#include "battle/DeploymentGrid.h"
#include "campaign/LevelsMapConfig.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/PowersManager.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitInfo.h"
#include "profile/SaveTransfer.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialModel.h"

namespace SaveCommands {

namespace {

// The catalogue's singletons live for one command.
class CatalogueSession {
public:
    CatalogueSession() = default;
    // Not copyable, so that one command tears the catalogue down once.
    CatalogueSession(const CatalogueSession&) = delete;
    CatalogueSession& operator=(const CatalogueSession&) = delete;
    // Creates nothing itself: the singletons appear when getInstance is first called. The order of
    // deletion matches that in AppDelegate's destructor.
    ~CatalogueSession() {
        PowersManager::DeleteInstance();
        GameManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
    }
};

// Level ids 1, 2, 3... while the kind's file has them: an upgrade adds 1 to a building's id.
template <class Find>
std::set<int> levelRun(Find find) {
    // Stops at the first id that is not found: with 1, 2 and 4 in the file the result is 1 and 2,
    // because no upgrade gets past the gap. Without an id 1 the set is empty.
    std::set<int> ids;
    for (int id = 1; find(id); ++id)
        ids.insert(id);
    return ids;
}

void addBuildingLevels(KnownIds& known) {
    GameManager* game = GameManager::getInstance();
    // A kind without levels still gets its key, with an empty set.
    known.buildingLevels[MapBuildConfig::BARRACKS] =
        levelRun([game](int id) { return game->getBarrackById(id) != nullptr; });
    known.buildingLevels[MapBuildConfig::RALLY] =
        levelRun([game](int id) { return game->getRallyById(id) != nullptr; });
    known.buildingLevels[MapBuildConfig::MINE] =
        levelRun([game](int id) { return game->getMineById(id) != nullptr; });
    known.buildingLevels[MapBuildConfig::SHOP] =
        levelRun([game](int id) { return game->getShopById(id) != nullptr; });
    known.buildingLevels[MapBuildConfig::LAB] =
        levelRun([game](int id) { return game->getLabById(id) != nullptr; });
}

void addCampaign(KnownIds& known) {
    const LevelsMapConfig map(Resources::LEVELS_MAP_CONFIG_PATH);
    for (const auto& group : map.getItems()) {
        // Being a set, it merges each group's successor with that group's own entry: groups 1, 2
        // and 3 give 1 to 4.
        known.stageGroups.insert(group->getId());
        // Winning a group's last stage opens the next group, even past the map's last.
        known.stageGroups.insert(group->getId() + 1);
        for (const std::string& path : group->getLevels())
            known.stages.insert(LevelConfig(path).getId());
    }
}

int report(const SaveTransfer::Outcome& outcome) {
    std::fprintf(outcome.ok ? stdout : stderr, "%s\n", outcome.message.c_str());
    return outcome.ok ? 0 : 1;
}

}  // namespace

KnownIds knownIds() {
    KnownIds known;
    GameManager* game = GameManager::getInstance();
    for (const auto& unit : game->getAllUnits())
        known.unitNames.emplace(unit->getId(), unit->getName());
    addBuildingLevels(known);
    for (const auto& power : PowersManager::getInstance()->getPowers()) {
        known.powerTypes.emplace(power->getId(), power->getPowerType());
        // Powers flagged as shop keep their type above but stay out of the improved ones.
        if (!power->shop)
            known.improvedPowers.insert(power->getId());
    }
    addCampaign(known);
    // The tutorials are built just to be counted, then dropped.
    known.tutorials = static_cast<int>(
        TutorialConfig(game->getCurrentTutorialPath().c_str()).createTutorials().size());
    // Ends one above the table's highest entry, so a table that stops at level 10 gives 11. An
    // empty table leaves the initial value.
    for (const auto& entry : game->getExpsConfiguration())
        known.highestLevel = std::max(known.highestLevel, entry->getLevel() + 1);
    known.gridSide = DeploymentGrid::kMaxSide;
    return known;
}

int exportSave(const std::string& path) {
    const CatalogueSession session;
    return report(SaveTransfer::exportSave(path));
}

int importSave(const std::string& path) {
    // Declared first so that it is destroyed last, after the check is gone and the exit code has
    // been worked out.
    const CatalogueSession session;
    const SaveFileCheck check(knownIds());
    return report(SaveTransfer::importSave(path, check));
}

}  // namespace SaveCommands
