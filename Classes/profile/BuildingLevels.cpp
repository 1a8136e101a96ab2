/*
 * Finds level records by choosing the catalogue's lookup for the building kind and taking the
 * player's level id from the profile. Nothing is kept between calls, so the answers follow the
 * profile as soon as an id goes up.
 */
#include "profile/BuildingLevels.h"

#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/ProfileManager.h"

namespace BuildingLevels {

UpgradeBuildModel* find(int buildType, int levelId) {
    GameManager* catalogue = GameManager::getInstance();
    switch (buildType) {
        case MapBuildConfig::BARRACKS:
            return catalogue->getBarrackById(levelId);
        case MapBuildConfig::RALLY:
            return catalogue->getRallyById(levelId);
        case MapBuildConfig::MINE:
            return catalogue->getMineById(levelId);
        case MapBuildConfig::SHOP:
            return catalogue->getShopById(levelId);
        case MapBuildConfig::LAB:
            return catalogue->getLabById(levelId);
        default:
            return nullptr;
    }
}

int currentId(int buildType) {
    return ProfileManager::getInstance()->getProfile()->getBuildId(buildType);
}

UpgradeBuildModel* current(int buildType) {
    return find(buildType, currentId(buildType));
}

bool hasNext(int buildType) {
    // The next level is the one whose id is higher by one. For a kind the profile does not have,
    // the current id is -1, so this asks for id 0.
    return find(buildType, currentId(buildType) + 1) != nullptr;
}

}  // namespace BuildingLevels
