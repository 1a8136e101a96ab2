// The one way every screen reads and changes the player's profile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "profile/Profile.h"

// Singleton, made on first use (reading the save file) and destroyed by each screen as it goes
// (which saves). Operations that change the profile save it at once unless said otherwise, and
// tell the change listeners. Listeners and the records handed out last no longer than the screen
// that got them. Game thread only.
class ProfileManager {
public:
    using ProfileUnit = Profile::ProfileUnit;
    // Shows the localised string of a key as a toast on the running scene.
    using ToastHook = std::function<void(const std::string& stringKey)>;

    static ProfileManager* getInstance();
    // Destroys the manager, saving the profile; true if there was one.
    static bool DeleteInstance();
    // Whether a screen holds the manager now (false between screens), without making one.
    static bool hasInstance();
    // Installed by the interface once toasts exist; until then toasts are not shown.
    static void setToastHook(ToastHook hook);
    // Drops every change listener and the builds-need-update listener, for a screen whose views
    // go; creates no manager.
    static void forgetListeners();

    ~ProfileManager();

    Profile* getProfile() { return profile_.get(); }
    Profile::List<ProfileUnit>& getUnits() { return profile_->getUnits(); }
    Profile::List<Profile::ProfileUnitGrid>& getGrid() { return profile_->getGrid(); }
    Profile::List<Profile::ProfilePower>& getPowers() { return profile_->getPowers(); }
    Profile::List<Profile::ProfileCanBuy>& getCanBuyUnits() { return profile_->getCanBuyUnits(); }
    int getCoins() const { return profile_->getCoins(); }
    int getDiamonds() const { return profile_->getDiamonds(); }
    int getEnergy() const { return profile_->getBattleEnergy(); }
    int64_t getMineStartTime() const { return profile_->getMineStartTime(); }
    // The experience needed at the player's level; 0 when the table has no such level.
    int getMaxExp() const;
    bool isCompliteTutorial(int tutorial) const;
    // True when no level-up waits to be shown.
    bool isLevelNotify() const { return profile_->getLevelNotified() != 1; }
    // The stage won with that id, or null.
    Profile::ProfileLevel* getBattleLevelById(int id) const;
    // The id of the first power held of that Power::PowerType; -1 when none.
    int getPowerIdByType(int type) const;
    // How many of the first power of that type are held; 0 when none.
    int countPower(int type) const;
    void checkUnitPostId(ProfileUnit* unit) const { profile_->checkUnitPostId(unit); }

    // Each replaces the previous listener; an empty one is never called.
    void setChangeDaemondListener(std::function<void(int diamonds)> listener);
    void setChangeUserExpListener(std::function<void(int exp, int level, int needed)> listener);
    void setChangeCoinsListener(std::function<void(int coins)> listener);
    void setChangeBattleEnergyCallback(std::function<void(int energy)> listener);
    // Told when a building upgrade completes: the base draws its buildings again.
    void setNeedUpdateListener(std::function<void()> listener) {
        needUpdateListener_ = std::move(listener);
    }

    // Balances have no lower bound: callers check them before spending. Gold, diamonds and
    // experience stay within the int's range: a sum past a bound stops at it.
    void addCoins(int coins);
    void addDiamonds(int diamonds);
    // Energy is not saved; addEnergy keeps it at 0 or above.
    void addEnergy(int energy);
    void setEnergy(int energy);
    // Adds experience, gaining every level it covers in one call, each with the diamonds the
    // experience table gives for leaving its level.
    void addExp(int exp);
    void setMineStartTime();
    // The pending level-up has been shown.
    void levelNotify();
    void setCompleteTutorial(int tutorial);
    void addLevelGroup(int group);
    // Records a stage won, keeping the best stars; saves only when something changed.
    void addLevel(int id, int stars);

    // A new soldier of that kind (count 0, the next post id of its kind).
    void pushUnit(int unitId);
    // The same for a given record; does not save.
    void pushUnit(std::unique_ptr<ProfileUnit> unit);
    void addGridItem(int unitId, int postId, int x, int y);
    // These five do not save.
    void removeUnit(int unitId, int postId);
    void removeAllUnits();
    // Soldiers and buyable entries of kind oldId become newId; grid entries are not carried over.
    void upUnit(int oldId, int newId);
    // The laboratory's improvement of a kind: as upUnit, and each soldier of the old kind keeps
    // its place on the rally grid as a soldier of the new kind (taking the next post id free
    // among that kind's); queued trainings of the old kind train the new one. Does not save.
    void upUnitKeepingGrid(int oldId, int newId);
    // Removes the first grid entry of that kind, whatever its post id.
    void removeGridItem(int unitId);
    void clearGrid();

    // Prices are truncated to whole gold.
    void buyUnit(int unitId, const std::string& name, float price);
    void buyPower(int id, int type, float price);
    // One of the first stock of the type is used. A stock used up leaves the list, except a
    // laboratory improvement's: it stays at 0, so the next purchase of the kind brings the
    // improved power back.
    void usePower(int type);
    void upPower(int oldId, int newId);

    // Raises a building's level when its upgrade job ends: saves, shows "upgrade_completed" and
    // tells the need-update listener.
    void upgradeBuild(int buildType);

    // The army on the rally grid as the battle reads it: {"units": [unit slot, ...]}.
    engine::RefPtr<engine::Dictionary> getArmyConfig();

private:
    ProfileManager();
    void save() { profile_->saveToSd(); }
    // addCoins for any whole amount (a price may be beyond an int's negation).
    void changeCoins(long long coins);
    void logLevelUp() const;

    std::function<void(int)> diamondsListener_;
    std::function<void(int, int, int)> expListener_;
    std::function<void(int)> coinsListener_;
    std::function<void(int)> energyListener_;
    std::function<void()> needUpdateListener_;
    std::unique_ptr<Profile> profile_;
};
