/*
 * Decides whether a building may go up a level, takes the price and applies the change. Both ways
 * of upgrading check the condition first and the funds second, and change the profile after both
 * have passed. The timed way hands the raise to a training job, while the instant way raises the
 * level itself. The level lookups combine the profile's level id with the catalogue's records, so
 * a missing record or condition ends in a logged fallback or refusal.
 */
#include "buildings/BuildingUpgrade.h"

#include <memory>

#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "catalogue/UpgradeBuildModel.h"
#include "engine/core/Log.h"
#include "profile/BuildingLevels.h"
#include "profile/ProfileManager.h"
#include "profile/TrainingManager.h"
#include "services/ResourceManager.h"
#include "ui/Toast.h"

namespace BuildingUpgrade {

namespace {

Result refuseForResources(engine::Layer* toastLayer) {
    // Without a layer the refusal goes unannounced, but the result is the same.
    if (toastLayer != nullptr) {
        Toast::show(toastLayer,
                    ResourceManager::getInstance()->getString(Resources::STRING_ERROR_RESOURCES));
    }
    return Result::NOT_ENOUGH;
}

bool checkUnlocked(int buildType, const UpgradeBuildModel& level) {
    if (isUnlocked(level))
        return true;
    // An unmet condition is an ordinary refusal and stays silent; a level without a condition is a
    // gap in the catalogue, so it is logged.
    if (level.getCondition() == nullptr)
        engine::log("Level %i of building kind %i has no condition", level.getId(), buildType);
    return false;
}

// The unit kind a barracks level unlocks becomes buyable.
void unlockBarracksUnit(int barracksLevelId) {
    const Barrack* barrack = GameManager::getInstance()->getBarrackById(barracksLevelId);
    if (barrack == nullptr)
        return;
    ProfileManager::getInstance()->getCanBuyUnits().push_back(
        std::make_unique<Profile::ProfileCanBuy>(
            Profile::ProfileCanBuy{barrack->getUnlockUnitId(), barrack->getUnlockUnitName()}));
}

}  // namespace

UpgradeBuildModel* currentLevel(int buildType) {
    const int id = BuildingLevels::currentId(buildType);
    if (UpgradeBuildModel* level = BuildingLevels::find(buildType, id))
        return level;
    engine::log("Building kind %i has no level record with id %i", buildType, id);
    // Level ids run on without gaps, so the last level below is the end of that run.
    UpgradeBuildModel* last = nullptr;
    // Profile id 5 with records 1 to 3 walks up to the gap at 4 and returns record 3. Ids 0 and 1
    // may both be missing before the run starts; when 2 is missing as well, the search gives up
    // and returns null.
    for (int below = 0; below < id; ++below) {
        UpgradeBuildModel* level = BuildingLevels::find(buildType, below);
        if (level == nullptr && last != nullptr)
            break;
        if (level != nullptr)
            last = level;
        else if (below > 1)
            break;
    }
    return last;
}

UpgradeBuildModel* nextLevel(int buildType) {
    UpgradeBuildModel* next =
        BuildingLevels::find(buildType, BuildingLevels::currentId(buildType) + 1);
    if (next != nullptr && next->getCondition() == nullptr) {
        engine::log("Level %i of building kind %i has no condition: no upgrade offered",
                    next->getId(), buildType);
        return nullptr;
    }
    return next;
}

bool isUnlocked(const UpgradeBuildModel& level) {
    const Condition* condition = level.getCondition();
    return condition != nullptr && condition->accept(ProfileManager::getInstance()->getProfile());
}

Result startTimed(int buildType, const UpgradeBuildModel& level, engine::Layer* toastLayer) {
    if (!checkUnlocked(buildType, level))
        return Result::LOCKED;
    ProfileManager* profile = ProfileManager::getInstance();
    if (profile->getCoins() < level.getCost())
        return refuseForResources(toastLayer);
    // The building's level stays as it is here; the job carries the kind and the price paid.
    TrainingManager::getInstance()->addTrainingBuild(static_cast<float>(level.getUpgradeTime()),
                                                     buildType, level.getCost());
    profile->addCoins(-level.getCost());
    return Result::DONE;
}

Result finishInstant(int buildType, const UpgradeBuildModel& level, engine::Layer* toastLayer) {
    if (!checkUnlocked(buildType, level))
        return Result::LOCKED;
    ProfileManager* profile = ProfileManager::getInstance();
    if (profile->getDiamonds() < level.getDiamondsCost())
        return refuseForResources(toastLayer);
    // The raise comes before the payment, so a profile without this building returns with its
    // diamonds untouched. It goes by the profile's own level id, not by `level`, so callers should
    // pass the record nextLevel() gives.
    if (!profile->getProfile()->upBuildId(buildType)) {
        engine::log("The profile has no building of kind %i to upgrade", buildType);
        return Result::NO_BUILDING;
    }
    // The id is read again after the raise: going from level 2 to 3 unlocks the unit of barracks
    // level 3.
    if (buildType == MapBuildConfig::BARRACKS)
        unlockBarracksUnit(profile->getProfile()->getBuildId(buildType));
    // Saves the raised level and the unlocked unit with the diamonds.
    profile->addDiamonds(-level.getDiamondsCost());
    return Result::DONE;
}

}  // namespace BuildingUpgrade
