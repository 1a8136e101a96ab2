// What the unlock conditions read of the player's progress. The profile answers; the catalogue
// knows no profile.
#pragma once

class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;

    // The player's level.
    virtual int getLevel() const = 0;
    // The level id of the player's building of a MapBuildConfig::BUILD_TYPE; -1 without one.
    virtual int getBuildId(int buildType) const = 0;
    // Whether the player has won the stage of that id.
    virtual bool hasLevel(int id) const = 0;
    // Whether the stage group of that id is open.
    virtual bool hasLevelGroup(int id) const = 0;
    // Whether the barracks may train the unit kind of that id.
    virtual bool canBuyUnit(int unitId) const = 0;
    // Whether the player holds a power of that catalogue id.
    virtual bool hasPower(int id) const = 0;
};
