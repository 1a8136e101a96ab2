// The catalogue's level records of the base's buildings, looked up by kind and level id.
#pragma once

class UpgradeBuildModel;

namespace BuildingLevels {

// The level record with that id of a building kind (MapBuildConfig::BUILD_TYPE), or null for an
// unknown kind or id. The record belongs to GameManager.
UpgradeBuildModel* find(int buildType, int levelId);
// The player's level id of the kind (-1 when the profile has none).
int currentId(int buildType);
// The record of the player's current level of the kind, or null.
UpgradeBuildModel* current(int buildType);
// Whether the catalogue has the level after the player's current one.
bool hasNext(int buildType);

}  // namespace BuildingLevels
