// Profile operations: what they change, when they save, whom they tell.
#include "ProfileFixture.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/PowersManager.h"

namespace profile_test {
namespace {

// Calls the ProfileManager's operations and checks the values in memory, the save file, the
// listeners and the analytics events after them. A test usually writes a save first, because the
// manager loads it when manager() first creates the instance. Deleting the instance and calling
// manager() again reloads the file, which shows what was really stored. To learn whether one
// operation saves, a test overwrites the file with a mark and looks whether the mark is still
// there.
class ProfileManagerTest : public ProfileFixture {
protected:
    // A save file with the given user values and two swordsmen.
    void writeUser(std::string_view user) {
        // The units have no post ids, as these tests need only their number. The user values are
        // inserted as ready XML pairs.
        writeSave("<key>user</key><dict>" + std::string(user) +
                  "</dict><key>units</key><array>"
                  "<dict><key>id</key><string>1</string></dict>"
                  "<dict><key>id</key><string>1</string></dict></array>");
    }

    // Replaces the save file with a mark, to see whether the next operation writes it.
    void markSave() { writeText(savePath(), "mark"); }
    // Any other content counts as written, even a missing file, so the answer means something only
    // after markSave or while a file is known to exist.
    bool saveWritten() { return readText(savePath()) != "mark"; }

    // Reads the file anew on each call, so it can be used inside a listener to see what is on disk
    // at that moment.
    std::string savedUser(const char* key) {
        const auto root = readSave();
        return root ? root->dictionaryValue("user")->stringValue(key) : "<unreadable>";
    }

    ProfileManager* manager() { return ProfileManager::getInstance(); }
};

TEST_F(ProfileManagerTest, AddExpGainsEveryLevelItCovers) {
    // The table asks for 100, 250 and 400 experience at levels 1 to 3. In the last case 1000
    // gained at level 3 pays 400 for level 4 and leaves 600, with 0 as the amount needed.
    const struct {
        int level, exp, gain;
        int endLevel, endExp, needed;
        int levelUps;
    } cases[] = {
        {1, 90, 300, 3, 40, 400, 2},  // 390 passes 100 at level 1, then 250 at level 2
        {1, 0, 50, 1, 50, 100, 0},
        {1, 0, 100, 2, 0, 250, 1},
        {3, 0, 1000, 4, 600, 0, 1},  // past the end of the table nothing more is needed
    };
    for (const auto& c : cases) {
        writeUser(
            "<key>level</key><string>" + std::to_string(c.level) +
            "</string><key>exp</key><string>" + std::to_string(c.exp) +
            "</string><key>coins</key><string>40</string>"
            "<key>diamonds</key><string>3</string><key>level_notified</key><string>2</string>");
        // Events pile up over the whole test, so they are cleared to let each case count its own
        // level-ups from index 0.
        events.clear();
        std::vector<int> told;
        manager()->setChangeUserExpListener([&](int exp, int level, int needed) {
            told = {exp, level, needed};
        });
        manager()->addExp(c.gain);

        // The listener gets the final values, after all the levels have been gained.
        EXPECT_EQ(told, (std::vector<int>{c.endExp, c.endLevel, c.needed})) << c.gain;
        EXPECT_EQ(savedUser("level"), std::to_string(c.endLevel));
        EXPECT_EQ(savedUser("exp"), std::to_string(c.endExp));
        // A level gained leaves a notice due, so isLevelNotify turns false; without a gain the
        // saved value 2 still reads as notified.
        EXPECT_EQ(manager()->isLevelNotify(), c.levelUps == 0);
        ASSERT_EQ(events.size(), static_cast<std::size_t>(c.levelUps));
        for (int i = 0; i < c.levelUps; ++i) {
            // Each level-up logs its own event with the level reached: going from 1 to 3 logs
            // level 2 and then level 3.
            EXPECT_EQ(events[i],
                      (std::vector<std::string>{"LevelUp", "level", std::to_string(c.level + i + 1),
                                                "gold", "40", "diamonds", "3", "units", "2"}));
        }
        // Ends the case: the listener holds a reference to this pass's local list, and the next
        // save is read only by a new instance.
        ProfileManager::DeleteInstance();
    }
}

// The experience table's diamonds: 3 for leaving level 1, 5 for leaving level 2, none after.
TEST_F(ProfileManagerTest, EveryLevelGainedGivesTheDiamondsOfTheLevelLeft) {
    // The folder with the diamond rewards is put in front of the usual catalogue.
    useResources({kData + "/diamonds", kData + "/catalogue"});
    writeUser(
        "<key>level</key><string>1</string><key>exp</key><string>0</string>"
        "<key>diamonds</key><string>10</string>");
    std::vector<int> told;
    manager()->setChangeDaemondListener([&](int diamonds) { told.push_back(diamonds); });
    // 50 of the 100 needed: no level is left, so no diamonds are given.
    manager()->addExp(50);
    EXPECT_EQ(manager()->getDiamonds(), 10);
    // 50 completes level 1 and 250 completes level 2 exactly, so 3 and 5 diamonds are added to the
    // 10.
    manager()->addExp(50 + 250);
    EXPECT_EQ(manager()->getProfile()->getLevel(), 3);
    EXPECT_EQ(manager()->getDiamonds(), 18);
    // Two levels were gained in one call, but the listener is told once, with the final sum.
    EXPECT_EQ(told, std::vector<int>{18});
    EXPECT_EQ(savedUser("diamonds"), "18");
    manager()->addExp(400);
    EXPECT_EQ(manager()->getDiamonds(), 18);
}

TEST_F(ProfileManagerTest, AddLevelKeepsTheBestStarsAndSavesOnlyOnAChange) {
    manager()->addLevel(7, 3);
    EXPECT_TRUE(saveWritten());
    markSave();
    // Fewer stars, and then the same number, change nothing, so the mark must survive both calls.
    manager()->addLevel(7, 2);
    EXPECT_FALSE(saveWritten());
    manager()->addLevel(7, 3);
    EXPECT_FALSE(saveWritten());
    EXPECT_EQ(manager()->getBattleLevelById(7)->stars, 3);
    // A level won with no stars is still a new entry and has to be saved, unlike a repeat that
    // brings no better result.
    manager()->addLevel(8, 0);
    EXPECT_TRUE(saveWritten());
    EXPECT_EQ(manager()->getBattleLevelById(8)->stars, 0);
    EXPECT_EQ(manager()->getBattleLevelById(9), nullptr);
}

TEST_F(ProfileManagerTest, BuyPowerAddsToTheEntryOfTheSameTypeWhateverItsId) {
    writeUser("<key>coins</key><string>100</string>");
    // Prices are cut to whole coins: 50.9 takes 50, which leaves 35 of the 100 after all three
    // purchases.
    manager()->buyPower(11, 3, 50.9f);
    manager()->buyPower(12, 3, 10.0f);
    manager()->buyPower(20, 1, 5.0f);

    ASSERT_EQ(manager()->getPowers().size(), 2u);
    // The second purchase had id 12 but the same type 3, so it raised the count of the entry and
    // left its id at 11.
    EXPECT_EQ(manager()->getPowerIdByType(3), 11);
    EXPECT_EQ(manager()->countPower(3), 2);
    EXPECT_EQ(manager()->countPower(1), 1);
    EXPECT_EQ(manager()->getPowerIdByType(2), -1);
    EXPECT_EQ(manager()->getCoins(), 100 - 50 - 10 - 5);
    EXPECT_EQ(savedUser("coins"), "35");
}

TEST_F(ProfileManagerTest, UsePowerOnTheLastOneRemovesItAndAlwaysSaves) {
    manager()->buyPower(11, 3, 0);
    manager()->buyPower(20, 1, 0);
    manager()->buyPower(20, 1, 0);
    // The purchases have saved already; the mark makes sure that the write seen next comes from
    // usePower.
    markSave();
    manager()->usePower(3);
    EXPECT_TRUE(saveWritten());
    EXPECT_EQ(manager()->countPower(3), 0);
    EXPECT_EQ(manager()->getPowerIdByType(3), -1);
    manager()->usePower(1);
    EXPECT_EQ(manager()->countPower(1), 1);
    markSave();
    // No power of type 2 is held, so nothing is used up, but the file is written all the same.
    manager()->usePower(2);
    EXPECT_TRUE(saveWritten());
    EXPECT_EQ(manager()->getPowers().size(), 1u);
}

// The laboratory's air strike (power 6, not sold in the shop) used up keeps its entry: the
// next air strike bought from the shop (power 3) is the improved one.
TEST_F(ProfileManagerTest, AnImprovedPowerUsedUpStaysWithItsKindForTheNextPurchase) {
    // Powers 3 and 6 are looked up in the game's own resources here, not in the test catalogue.
    useResources({SV_RESOURCE_DIR});
    manager()->buyPower(3, 3, 0);
    // Takes the type first and the new id second: the held entry of type 3 becomes power 6.
    manager()->upPower(3, 6);
    manager()->usePower(3);
    EXPECT_EQ(manager()->countPower(3), 0);
    EXPECT_EQ(manager()->getPowerIdByType(3), 6);
    // Using the kind again at 0 must not take the count below 0, or the next purchase would not
    // bring it to 1.
    manager()->usePower(3);
    EXPECT_EQ(manager()->countPower(3), 0);

    manager()->buyPower(3, 3, 0);
    EXPECT_EQ(manager()->getPowerIdByType(3), 6);
    EXPECT_EQ(manager()->countPower(3), 1);
    // Loads the profile again from the file, to show that the improved id and the count were both
    // saved.
    ProfileManager::DeleteInstance();
    EXPECT_EQ(manager()->getPowerIdByType(3), 6);
    EXPECT_EQ(manager()->countPower(3), 1);
    // The fixture does not delete this singleton, so without this line powers read from the game's
    // resources would remain for later tests.
    PowersManager::DeleteInstance();
}

TEST_F(ProfileManagerTest, ArmyConfigOfAnEmptyGridHasAnEmptyUnitsArray) {
    const auto army = manager()->getArmyConfig();
    // The array must be present though empty, so that a reader of the army need not handle a
    // missing key.
    ASSERT_NE(army->arrayValue("units"), nullptr);
    EXPECT_TRUE(army->arrayValue("units")->empty());
}

TEST_F(ProfileManagerTest, ArmyConfigListsTheGridInOrderAndSkipsUnknownKinds) {
    // The arguments are kind, post id, x and y. Kind 9 is not in the catalogue and stands in the
    // middle, so skipping it must not disturb the order of the other two.
    manager()->addGridItem(2, 0, 3, 1);
    manager()->addGridItem(9, 0, 0, 0);
    manager()->addGridItem(1, 1, 2, 0);
    const auto army = manager()->getArmyConfig();
    const engine::Array* units = army->arrayValue("units");
    ASSERT_EQ(units->size(), 2u);

    const engine::Dictionary* archer = units->at(0).asDictionary();
    // The order of the keys is checked too, not just their presence.
    EXPECT_EQ(archer->keys(),
              (std::vector<std::string>{"unit_counts", "direct", "position_x", "position_y",
                                        "units_icon", "per_cols", "unit"}));
    EXPECT_EQ(archer->stringValue("unit_counts"), "1");
    EXPECT_EQ(archer->stringValue("direct"), "0");
    EXPECT_EQ(archer->stringValue("position_x"), "3");
    EXPECT_EQ(archer->stringValue("position_y"), "1");
    EXPECT_EQ(archer->stringValue("units_icon"), "unit_image/rally_archer.png");
    EXPECT_EQ(archer->stringValue("per_cols"), "1");
    EXPECT_EQ(archer->dictionaryValue("unit")->stringValue("name"), "archer");

    const engine::Dictionary* swordsman = units->at(1).asDictionary();
    // The post id from the grid is passed into the unit's own dictionary, which ties the fighter
    // to one soldier of the profile.
    EXPECT_EQ(swordsman->dictionaryValue("unit")->stringValue("postId"), "1");
    EXPECT_EQ(swordsman->dictionaryValue("unit")->stringValue("health"), "150");
}

TEST_F(ProfileManagerTest, UpgradeBuildRaisesTheLevelSavesAndTellsTheScreen) {
    writeUser("<key>barrack_id</key><string>1</string><key>mine_id</key><string>2</string>");
    std::vector<std::string> toasts;
    // The hook is static, so it can be set before the manager exists.
    ProfileManager::setToastHook([&](const std::string& key) { toasts.push_back(key); });
    int updates = 0;
    manager()->setNeedUpdateListener([&] { ++updates; });
    // Kind 4 is no building: nothing changes and no toast shows.
    const struct {
        int type;
        int level;
        std::size_t toasts;
    } cases[] = {{MapBuildConfig::BARRACKS, 2, 1}, {MapBuildConfig::MINE, 3, 2}, {4, -1, 2}};
    // The toast counts are running totals over the cases: 1, 2, and still 2 after the kind that is
    // no building.
    for (const auto& c : cases) {
        manager()->upgradeBuild(c.type);
        EXPECT_EQ(manager()->getProfile()->getBuildId(c.type), c.level) << c.type;
        EXPECT_EQ(toasts.size(), c.toasts) << c.type;
    }
    EXPECT_EQ(toasts[0], "upgrade_completed");
    // The update listener is called for the two real upgrades and not for kind 4.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(savedUser("barrack_id"), "2");
    EXPECT_EQ(savedUser("mine_id"), "3");
    // The barracks' new level makes its unit kind buyable.
    ASSERT_EQ(manager()->getCanBuyUnits().size(), 1u);
    EXPECT_EQ(manager()->getCanBuyUnits()[0]->unitId, 2);
    EXPECT_EQ(manager()->getCanBuyUnits()[0]->nameId, "archer");
}

TEST_F(ProfileManagerTest, UpgradeOfAKindTheProfileLacksStartsFromZero) {
    // Without a save the laboratory's id is -1. Adding one to that would give 0, so the upgrade
    // has to count from 0 to reach level 1.
    manager()->upgradeBuild(MapBuildConfig::LAB);
    EXPECT_EQ(manager()->getProfile()->getBuildId(MapBuildConfig::LAB), 1);
}

TEST_F(ProfileManagerTest, CoinListenerSeesTheSavedFileAndDiamondListenerTheOldOne) {
    writeUser("<key>coins</key><string>10</string><key>diamonds</key><string>4</string>");
    std::string coinsOnDisk, diamondsOnDisk;
    // The file is read while the listener runs, which is what shows whether the save came before
    // the call or after it.
    manager()->setChangeCoinsListener([&](int coins) {
        EXPECT_EQ(coins, 15);
        coinsOnDisk = savedUser("coins");
    });
    manager()->setChangeDaemondListener([&](int diamonds) {
        EXPECT_EQ(diamonds, 1);
        diamondsOnDisk = savedUser("diamonds");
    });
    manager()->addCoins(5);
    manager()->addDiamonds(-3);
    EXPECT_EQ(coinsOnDisk, "15");
    // Diamonds are told before they are saved: the listener still found 4 in the file, and the 1
    // is there once the call has returned.
    EXPECT_EQ(diamondsOnDisk, "4");
    EXPECT_EQ(savedUser("diamonds"), "1");
}

TEST_F(ProfileManagerTest, OnlyGoldGainedIsLoggedAsCollected) {
    manager()->addCoins(5);
    manager()->addCoins(-5);
    manager()->addCoins(0);
    // Of the three calls only the gain of 5 logs an event; a loss and a change of 0 log none. The
    // event carries no amount.
    EXPECT_EQ(events, (std::vector<std::vector<std::string>>{{"Collect coin"}}));
}

TEST_F(ProfileManagerTest, EnergyStaysAtZeroOrAboveAndIsNotSaved) {
    std::vector<int> told;
    manager()->setChangeBattleEnergyCallback([&](int energy) { told.push_back(energy); });
    manager()->setEnergy(100);
    // The mark is set after setEnergy, so the check on saving covers the two addEnergy calls.
    markSave();
    manager()->addEnergy(-30);
    manager()->addEnergy(-500);
    // 100 less 30 is 70, and 70 less 500 stops at 0. The listener gets the resulting energy and
    // not the change.
    EXPECT_EQ(told, (std::vector<int>{100, 70, 0}));
    EXPECT_FALSE(saveWritten());
}

TEST_F(ProfileManagerTest, ASoldierTrainedAfterALossTakesAPostIdNoLivingSoldierOfHisKindHolds) {
    for (int i = 0; i < 3; ++i)
        manager()->pushUnit(1);
    // Removes the soldier with post 0, so posts 1 and 2 remain. Taking the number of soldiers as
    // the next id would give 2 a second time.
    manager()->removeUnit(1, 0);
    manager()->pushUnit(1);
    manager()->pushUnit(1);
    std::vector<int> marines;
    for (const auto& unit : manager()->getUnits())
        marines.push_back(unit->postId);
    // The first new soldier fills the free post 0 and the next gets 3. New soldiers go to the end
    // of the list, so it is not sorted by post.
    EXPECT_EQ(marines, (std::vector<int>{1, 2, 0, 3}));
}

TEST_F(ProfileManagerTest, SoldiersTakeTheNextPostIdOfTheirKindAndLeaveTheGridWithTheirPost) {
    manager()->pushUnit(1);
    manager()->pushUnit(2);
    manager()->pushUnit(1);
    std::vector<int> posts;
    for (const auto& unit : manager()->getUnits())
        posts.push_back(unit->postId);
    // Kind 2 starts at 0 by itself, and the second soldier of kind 1 gets 1.
    EXPECT_EQ(posts, (std::vector<int>{0, 0, 1}));

    manager()->addGridItem(1, 0, 0, 0);
    manager()->addGridItem(1, 1, 1, 0);
    // Removing a soldier takes his grid entry with him; the entry of post 0 of the same kind must
    // stay.
    manager()->removeUnit(1, 1);
    ASSERT_EQ(manager()->getUnits().size(), 2u);
    ASSERT_EQ(manager()->getGrid().size(), 1u);
    EXPECT_EQ(manager()->getGrid()[0]->postUnitId, 0);
    // Nobody of kind 7 is held, so the call changes nothing.
    manager()->removeUnit(7, 0);
    EXPECT_EQ(manager()->getUnits().size(), 2u);

    // What a screen changed without saving is saved when the manager goes.
    manager()->removeAllUnits();
    ProfileManager::DeleteInstance();
    EXPECT_TRUE(readSave()->arrayValue("units")->empty());
}

TEST_F(ProfileManagerTest, UpUnitRenamesSoldiersAndBuyableKinds) {
    // The price 15.9 is cut to 15. The balance starts at 0 and may go negative: a purchase is not
    // refused for lack of gold.
    manager()->buyUnit(1, "swordsman", 15.9f);
    manager()->pushUnit(1);
    manager()->pushUnit(2);
    // Changes kind 1 to kind 4 both among the soldiers and in the list of kinds that can be
    // bought; the soldier of kind 2 is left alone.
    manager()->upUnit(1, 4);
    EXPECT_EQ(manager()->getCoins(), -15);
    EXPECT_EQ(manager()->getCanBuyUnits()[0]->unitId, 4);
    EXPECT_EQ(manager()->getUnits()[0]->id, 4);
    EXPECT_EQ(manager()->getUnits()[1]->id, 2);
}

TEST_F(ProfileManagerTest, QueriesOfTutorialsMineAndExperience) {
    writeUser("<key>level</key><string>2</string>");
    // The experience needed at level 2, taken from the test table.
    EXPECT_EQ(manager()->getMaxExp(), 250);
    EXPECT_FALSE(manager()->isCompliteTutorial(3));
    manager()->setCompleteTutorial(3);
    EXPECT_TRUE(manager()->isCompliteTutorial(3));
    // Moves the clock away from its starting 5000, so the saved time must come from the call that
    // follows and not from loading.
    clock.setWallSeconds(7777);
    manager()->setMineStartTime();
    EXPECT_EQ(savedUser("startTime"), "7777");
    manager()->levelNotify();
    EXPECT_TRUE(manager()->isLevelNotify());
}

}  // namespace
}  // namespace profile_test
