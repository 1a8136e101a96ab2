// Everything the game remembers about the player, and its save file "profile.plist".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/IPlayerProgress.h"
#include "engine/core/Ref.h"

class Experience;
class Training;

namespace engine {
class Dictionary;
}

// The player's progress, kept in memory by ProfileManager and written whole to the save file in
// the writable folder after every change. A new player starts from the copy shipped with the
// game. Game thread only.
class Profile : public IPlayerProgress {
public:
    // One soldier owned.
    struct ProfileUnit {
        int id = 0;  // the unit kind
        // Which soldier of that kind: no two living soldiers of a kind share one. Read from the
        // file as 0, 1, 2... in file order.
        int postId = 0;
        int count = 0;
    };
    // A soldier placed on the rally grid, named by kind and post id.
    struct ProfileUnitGrid {
        int postUnitId = 0;
        int unitId = 0;
        int x = 0;
        int y = 0;
    };
    // A power held; listed while count is at least 1 (a laboratory improvement also at 0).
    struct ProfilePower {
        int id = 0;
        int count = 0;
        int type = 0;  // Power::PowerType
    };
    // A stage won, with its best stars (0 to 3).
    struct ProfileLevel {
        int id = 0;
        int stars = 0;
    };
    // A stage group opened on the campaign map.
    struct ProfileLevelGroup {
        int id = 0;
    };
    // A unit kind the barracks may train.
    struct ProfileCanBuy {
        int unitId = 0;
        std::string nameId;
    };

    // The lists own their records.
    template <class T>
    using List = std::vector<std::unique_ptr<T>>;

    static constexpr const char* FILE_NAME = "profile.plist";

    // Sets the defaults, then reads the save file (or the shipped copy).
    Profile();
    // Saves, then frees everything.
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // Reads the save file in the writable folder, else the shipped copy, into empty lists. A save
    // file that cannot be read is moved aside (see ProfileStorage) and the shipped copy is read.
    void loadFromSd();
    // Writes the whole profile to the save file, replacing it atomically (a cancelled job carries
    // "close" so that it stays cancelled). False when the file could not be written: the profile
    // stays in memory, the old file as it was.
    bool saveToSd();
    // The save file's root dictionary. A building kind the profile lacks is written as 0 and
    // from then on has that id.
    engine::RefPtr<engine::Dictionary> toDictionary();

    // The level id of a building kind (MapBuildConfig::BUILD_TYPE), or -1 when the profile has
    // none.
    int getBuildId(int buildType) const override;
    // Adds 1 to the kind's id when the profile has the kind; false (and no change) otherwise.
    bool upBuildId(int buildType);
    void setBuildId(int buildType, int id) { buildIds_[buildType] = id; }
    // Sets the soldier's post id to the lowest one that no soldier of its kind in the list holds
    // (the number of them, while none has fallen).
    void checkUnitPostId(ProfileUnit* unit) const;

    List<ProfileUnit>& getUnits() { return units_; }
    const List<ProfileUnit>& getUnits() const { return units_; }
    // The barracks queue, head first.
    List<Training>& getUnitTrainings() { return unitTrainings_; }
    // Building upgrades under way, side by side.
    List<Training>& getBuildTrainings() { return buildTrainings_; }
    List<ProfileUnitGrid>& getGrid() { return grid_; }
    const List<ProfileUnitGrid>& getGrid() const { return grid_; }
    List<ProfilePower>& getPowers() { return powers_; }
    const List<ProfilePower>& getPowers() const { return powers_; }
    List<ProfileLevelGroup>& getOpenedLevelGroups() { return openedLevelGroups_; }
    const List<ProfileLevelGroup>& getOpenedLevelGroups() const { return openedLevelGroups_; }
    List<ProfileLevel>& getLevels() { return levels_; }
    const List<ProfileLevel>& getLevels() const { return levels_; }
    List<ProfileCanBuy>& getCanBuyUnits() { return canBuyUnits_; }
    const List<ProfileCanBuy>& getCanBuyUnits() const { return canBuyUnits_; }
    // Whether a record of the lists above bears the id: a stage won, a stage group open, a unit
    // kind the barracks may train, a power held.
    bool hasLevel(int id) const override;
    bool hasLevelGroup(int id) const override;
    bool canBuyUnit(int unitId) const override;
    bool hasPower(int id) const override;
    std::vector<int>& getCompletedTutorials() { return completedTutorials_; }
    const std::vector<int>& getCompletedTutorials() const { return completedTutorials_; }
    // The experience table, read with the profile.
    const List<Experience>& getExperiences() const { return experiences_; }
    const std::map<int, int>& getBuildIds() const { return buildIds_; }

    // When the gold mine was last emptied, seconds since the Unix epoch.
    int64_t getMineStartTime() const { return mineStartTime_; }
    void setMineStartTime(int64_t time) { mineStartTime_ = time; }
    int getLevel() const override { return level_; }
    void setLevel(int level) { level_ = level; }
    int getBattleEnergy() const { return battleEnergy_; }
    void setBattleEnergy(int energy) { battleEnergy_ = energy; }
    // The battle's speed: 1 (normal) or 2 (double); a save file without one reads as 1.
    int getBattleSpeed() const { return battleSpeed_; }
    // Anything but 2 is taken as 1.
    void setBattleSpeed(int speed) { battleSpeed_ = speed == 2 ? 2 : 1; }
    // The player's settings, kept under "user": music and sound effects on or off ("1" or "0";
    // a save file without them has both on) and the language chosen, "en" or "ru" (empty, as in
    // a save file without one, follows the system's language).
    bool isMusicOn() const { return musicOn_; }
    void setMusicOn(bool on) { musicOn_ = on; }
    bool isSoundOn() const { return soundOn_; }
    void setSoundOn(bool on) { soundOn_ = on; }
    const std::string& getLanguage() const { return language_; }
    // Anything but "en" or "ru" is taken as none chosen.
    void setLanguage(const std::string& language);
    // 1 while a level-up waits to be shown, 2 once shown.
    int getLevelNotified() const { return levelNotified_; }
    void setLevelNotified(int notified) { levelNotified_ = notified; }
    const std::string& getName() const { return name_; }
    int getCoins() const { return coins_; }
    void setCoins(int coins) { coins_ = coins; }
    // Experience gathered towards the next level.
    int getExp() const { return exp_; }
    void setExp(int exp) { exp_ = exp; }
    int getDiamonds() const { return diamonds_; }
    void setDiamonds(int diamonds) { diamonds_ = diamonds; }

private:
    void loadUser(const engine::Dictionary* user);
    // Renumbers each kind's soldiers 0, 1, 2... in file order; returns the post ids the file gave
    // them, in the same order.
    std::vector<int> loadUnits(const engine::Dictionary& root);
    void loadTrainings(const engine::Dictionary& root);
    // After the units, with the post ids the file gave them: each entry goes with the soldier it
    // named to that soldier's new post id; an entry that names no soldier (or one that already
    // has a place: two soldiers that shared an id) is dropped.
    void loadGrid(const engine::Dictionary& root, const std::vector<int>& storedPosts);

    List<ProfileUnit> units_;
    List<Training> unitTrainings_;
    List<Training> buildTrainings_;
    List<ProfileUnitGrid> grid_;
    List<ProfilePower> powers_;
    List<ProfileLevelGroup> openedLevelGroups_;
    List<ProfileLevel> levels_;
    List<ProfileCanBuy> canBuyUnits_;
    std::vector<int> completedTutorials_;
    std::map<int, int> buildIds_;
    List<Experience> experiences_;
    int64_t mineStartTime_ = 0;
    int level_ = 1;
    int battleEnergy_ = 0;
    int battleSpeed_ = 1;
    bool musicOn_ = true;
    bool soundOn_ = true;
    std::string language_;
    int levelNotified_ = 1;
    std::string name_;
    int coins_ = 0;
    int exp_ = 0;
    int diamonds_ = 0;
};
