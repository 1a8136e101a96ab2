/*
 * Checks how GameManager turns the catalogue's plist files into records: which key fills which
 * field, what a missing key or file gives, and how long the data is kept. Each test writes its
 * files into the temporary folder before the manager first needs them, because a list once read
 * stays as it is until the manager is deleted. Units come through DictionaryCache, so reading them
 * afresh means deleting that singleton too, while the barracks file is read again by a new manager
 * alone. The last test also depends on the current profile.
 */
#include <gtest/gtest.h>

#include "catalogue/CatalogueTestSupport.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/SimpleConditions.h"
#include "engine_core/TestSupport.h"
#include "profile/ProfileManager.h"

namespace {

using catalogue_testing::CatalogueTest;
using catalogue_testing::writeCatalogue;

// CatalogueTest does not destroy the ProfileManager. Without this step a lab level set in one test
// would still be there in the next.
class GameManagerTest : public CatalogueTest {
protected:
    void TearDown() override {
        ProfileManager::DeleteInstance();
        CatalogueTest::TearDown();
    }
};

TEST_F(GameManagerTest, ReadsTheUnitsWithTheirCatalogueOnlyKeys) {
    // Every value is written as text, and the reader turns it into the field's type.
    writeCatalogue(file("game_units.plist"), "units",
                   {{{"id", "3"},
                     {"name", "mortar"},
                     {"type", "bullet"},
                     {"health", "90"},
                     {"count", "2"},
                     {"training_time", "45"},
                     {"training_price", "37.5"},
                     {"shops", "true"},
                     {"price", "120"},
                     {"condition", "lab_level:2"},
                     {"protect", "4"}},
                    {{"id", "4"}, {"name", "marine"}}});
    GameManager* manager = GameManager::getInstance();
    ASSERT_EQ(manager->getAllUnits().size(), 2u);

    const UnitInfo* mortar = manager->getUnitById(3);
    ASSERT_NE(mortar, nullptr);
    EXPECT_EQ(mortar->getCount(), 2);
    EXPECT_EQ(mortar->getTrainingTime(), 45);
    EXPECT_FLOAT_EQ(mortar->getTrainingPrice(), 37.5f);
    EXPECT_TRUE(mortar->shops);
    EXPECT_FLOAT_EQ(mortar->price, 120.0f);
    EXPECT_FLOAT_EQ(mortar->getDefence(), 4.0f);
    // dynamic_cast gives null for a condition of another kind as well as for none, so this checks
    // the parsed kind too.
    ASSERT_NE(dynamic_cast<LabLevelCondition*>(mortar->getCondition()), nullptr);
    // The type "bullet" alone makes no bullet record; that takes a nested "bullet" dictionary, as
    // in the next test.
    EXPECT_EQ(mortar->getBulletInfo(), nullptr);

    // Missing catalogue keys read as 0; the attack animation falls back by name.
    const UnitInfo* marine = manager->getUnitById(4);
    ASSERT_NE(marine, nullptr);
    EXPECT_EQ(marine->getTrainingTime(), 0);
    EXPECT_FLOAT_EQ(marine->getTrainingPrice(), 0.0f);
    EXPECT_EQ(marine->getCondition(), nullptr);
    EXPECT_FLOAT_EQ(marine->getAnimationAttackSpeed(), 0.2f);
}

TEST_F(GameManagerTest, ReadsTheBulletOfAShootingKind) {
    // Written out as XML because writeCatalogue() makes only flat records of text, and the bullet
    // is a dictionary inside the unit's own.
    const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>units</key><array>
<dict><key>id</key><string>5</string><key>name</key><string>cannon</string>
<key>bullet</key><dict><key>angle</key><string>40</string><key>damage</key><string>35.5</string>
<key>range</key><string>48</string><key>name</key><string>cannon_shell</string></dict></dict>
</array></dict></plist>)";
    ASSERT_TRUE(engine::Files::writeAtomically(file("game_units.plist"), text));
    const BulletInfo* bullet = GameManager::getInstance()->getUnitById(5)->getBulletInfo();
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->getAngle(), 40.0f);
    EXPECT_FLOAT_EQ(bullet->getDamage(), 35.5f);
    EXPECT_FLOAT_EQ(bullet->getRange(), 48.0f);
    EXPECT_EQ(bullet->getName(), "cannon_shell");
}

// The loader keeps duplicates rather than merging them. The third unit is still at index 2 of the
// full list, but a lookup by id stops at the first match, so it cannot be reached by id 1.
TEST_F(GameManagerTest, LookupsOfDuplicatedIdsReturnTheFirstInFileOrder) {
    writeCatalogue(file("game_units.plist"), "units",
                   {{{"id", "1"}, {"name", "first"}},
                    {{"id", "2"}, {"name", "second"}},
                    {{"id", "1"}, {"name", "third"}}});
    writeCatalogue(file("mine.plist"), "mines",
                   {{{"id", "2"}, {"cost", "10"}}, {{"id", "2"}, {"cost", "20"}}});
    GameManager* manager = GameManager::getInstance();
    EXPECT_EQ(manager->getUnitById(1)->getName(), "first");
    EXPECT_EQ(manager->getAllUnits()[2]->getName(), "third");
    EXPECT_EQ(manager->getUnitById(9), nullptr);
    EXPECT_EQ(manager->getMineById(2)->getCost(), 10);
}

TEST_F(GameManagerTest, ReadsABuildingFileOnceForTheManagersLife) {
    writeCatalogue(file("barracks.plist"), "barracks", {{{"id", "1"}, {"cost", "100"}}});
    EXPECT_EQ(GameManager::getInstance()->getBarrackById(1)->getCost(), 100);

    // The new file changes id 1 and adds id 2. The manager sees neither, since it answers from the
    // list it has already read.
    writeCatalogue(file("barracks.plist"), "barracks",
                   {{{"id", "1"}, {"cost", "999"}}, {{"id", "2"}, {"cost", "5"}}});
    EXPECT_EQ(GameManager::getInstance()->getBarrackById(1)->getCost(), 100);
    EXPECT_EQ(GameManager::getInstance()->getBarrackById(2), nullptr);

    // A new manager reads the file again.
    EXPECT_TRUE(GameManager::DeleteInstance());
    // The second call finds no instance left to delete and says so by returning false.
    EXPECT_FALSE(GameManager::DeleteInstance());
    EXPECT_EQ(GameManager::getInstance()->getBarrackById(1)->getCost(), 999);
}

// The sparse second records of the barracks and the mine show what each reader gives for a missing
// key, which differs between the two kinds.
TEST_F(GameManagerTest, ReadsEachBuildingKindsKeys) {
    writeCatalogue(file("barracks.plist"), "barracks",
                   {{{"id", "2"},
                     {"cost", "300"},
                     {"upgrade_time", "3601"},
                     {"anchor_point_x", "0.4"},
                     {"unlock_unit_id", "7"},
                     {"unlock_unit_name", "medic"},
                     {"max_trainings", "4"},
                     {"condition", "level:3"}},
                    {{"id", "3"}}});
    writeCatalogue(file("mine.plist"), "mines",
                   {{{"id", "1"},
                     {"earning_coins", "60"},
                     {"max_coins", "500"},
                     {"time", "7"},
                     {"exp", "3"},
                     {"anchor_point_y", "0.3"}},
                    {{"id", "2"}}});
    writeCatalogue(file("shop.plist"), "shops", {{{"id", "1"}, {"unlock_ability", "flag"}}});
    writeCatalogue(file("labs.plist"), "labs", {{{"id", "4"}, {"cost", "50"}}});
    // The key at the root is "rally", the same as the file's name, whereas mine.plist, shop.plist
    // and labs.plist use "mines", "shops" and "labs". A loader that asks for another key finds no
    // records.
    writeCatalogue(file("rally.plist"), "rally", {{{"id", "1"}, {"grid_x", "4"}, {"grid_y", "3"}}});
    GameManager* manager = GameManager::getInstance();

    const Barrack* barrack = manager->getBarrackById(2);
    ASSERT_NE(barrack, nullptr);
    EXPECT_EQ(barrack->getCost(), 300);
    EXPECT_EQ(barrack->getUpgradeTime(), 3601);
    // No key in the file holds this price; it is worked out from the record.
    EXPECT_EQ(barrack->getDiamondsCost(), 31);
    EXPECT_FLOAT_EQ(barrack->getAnchorPointX(), 0.4f);
    // The file gives only the x anchor, so y keeps its middle value of 0.5.
    EXPECT_FLOAT_EQ(barrack->getAnchorPointY(), 0.5f);
    EXPECT_EQ(barrack->getUnlockUnitId(), 7);
    EXPECT_EQ(barrack->getUnlockUnitName(), "medic");
    EXPECT_EQ(barrack->getMaxQueueTraining(), 4);
    EXPECT_NE(dynamic_cast<LevelCondition*>(barrack->getCondition()), nullptr);
    // Without "max_trainings" the queue holds 10; without "condition" there is none.
    EXPECT_EQ(manager->getBarrackById(3)->getMaxQueueTraining(), 10);
    EXPECT_EQ(manager->getBarrackById(3)->getCondition(), nullptr);

    const Mine* mine = manager->getMineById(1);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getEarningCoins(), 60);
    EXPECT_EQ(mine->getMaxCoins(), 500);
    EXPECT_EQ(mine->getTime(), 7);
    EXPECT_EQ(mine->getExperience(), 3);
    EXPECT_FLOAT_EQ(mine->getAnchorPointY(), 0.3f);
    // A missing mine key gives 0, not the class default.
    EXPECT_EQ(manager->getMineById(2)->getMaxCoins(), 0);
    EXPECT_EQ(manager->getMineById(2)->getEarningCoins(), 0);

    // The shop's key is "unlock_ability", though the getter speaks of a power.
    EXPECT_EQ(manager->getShopById(1)->getUnlockPowerName(), "flag");
    EXPECT_EQ(manager->getLabById(4)->getCost(), 50);
    EXPECT_EQ(manager->getRallyById(1)->getGridX(), 4);
    EXPECT_EQ(manager->getRallyById(1)->getGridY(), 3);
}

// The capture starts before the manager exists, so that it sees every line. The lines come in the
// order of the calls. Barracks are asked for twice but logged once: a failed read counts as done,
// and the empty list stays for the manager's life. The units' line is worded differently because
// it comes from DictionaryCache.
TEST_F(GameManagerTest, MissingFilesGiveEmptyListsAndOneLogLineEach) {
    testing_support::LogCapture log;
    GameManager* manager = GameManager::getInstance();
    EXPECT_TRUE(manager->getAllUnits().empty());
    EXPECT_EQ(manager->getBarrackById(1), nullptr);
    EXPECT_EQ(manager->getBarrackById(1), nullptr);
    EXPECT_EQ(manager->getRallyById(1), nullptr);
    EXPECT_TRUE(manager->getPurchaseItems().empty());
    EXPECT_TRUE(manager->getExpsConfiguration().empty());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Dict game_units.plist not found",
                                        "Catalogue file barracks.plist not found",
                                        "Catalogue file rally.plist not found",
                                        "Catalogue file game_purchase_items.plist not found",
                                        "Catalogue file experiance.plist not found"}));
}

// The file is there, but its root key is "lab" where the loader looks for "labs". The result is an
// empty list, and so a null lookup.
TEST_F(GameManagerTest, FileWithoutItsRootKeyGivesNoRecords) {
    writeCatalogue(file("labs.plist"), "lab", {{{"id", "1"}}});
    EXPECT_EQ(GameManager::getInstance()->getLabById(1), nullptr);
}

TEST_F(GameManagerTest, ShopUnitsListsOnlyKindsMarkedForTheShop) {
    writeCatalogue(file("game_units.plist"), "units",
                   {{{"id", "1"}, {"shops", "false"}}, {{"id", "2"}}});
    // A kind marked "false" and a kind without the key are both left out.
    EXPECT_TRUE(GameManager::getInstance()->getShopUnits().empty());
    // Both singletons must go before the file is rewritten. A new manager alone would be given the
    // old dictionary, which the cache still holds.
    GameManager::DeleteInstance();
    DictionaryCache::DeleteInstance();

    writeCatalogue(
        file("game_units.plist"), "units",
        {{{"id", "1"}, {"shops", "true"}}, {{"id", "2"}}, {{"id", "3"}, {"shops", "1"}}});
    // Both "true" and "1" count as marked, and the result keeps the file's order.
    const std::vector<UnitInfo*> units = GameManager::getInstance()->getShopUnits();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->getId(), 1);
    EXPECT_EQ(units[1]->getId(), 3);
}

// Each call builds its own records, so a caller may change the ones it got. Setting the count to 1
// in the first list leaves 50 in the second.
TEST_F(GameManagerTest, PurchaseItemsAreNewIndependentRecordsEachCall) {
    writeCatalogue(file("game_purchase_items.plist"), "items",
                   {{{"name", "diamonds_small"},
                     {"id", "1"},
                     {"price", "0.99"},
                     {"type", "0"},
                     {"purchaseId", "diamonds_pack_1"},
                     {"count", "50"}},
                    {{"name", "gold_small"},
                     {"id", "6"},
                     {"price", "10"},
                     {"condition", "shop_level:2"},
                     {"type", "1"},
                     {"count", "1000"}}});
    GameManager* manager = GameManager::getInstance();
    auto first = manager->getPurchaseItems();
    auto second = manager->getPurchaseItems();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(first[0].get(), second[0].get());
    first[0]->setCount(1);
    EXPECT_EQ(second[0]->getCount(), 50);

    EXPECT_EQ(second[0]->getName(), "diamonds_small");
    EXPECT_FLOAT_EQ(second[0]->price, 0.99f);
    // The type is stored as a number and read as the enum: "0" gives STORE_DIAMONDS and, for the
    // second item, "1" gives GOLD_FOR_DIAMONDS.
    EXPECT_EQ(second[0]->getType(), PurchaseItem::STORE_DIAMONDS);
    EXPECT_EQ(second[0]->getPurchaseId(), "diamonds_pack_1");
    EXPECT_EQ(second[0]->getCondition(), nullptr);
    EXPECT_EQ(second[1]->getId(), 6);
    EXPECT_EQ(second[1]->getType(), PurchaseItem::GOLD_FOR_DIAMONDS);
    EXPECT_NE(dynamic_cast<ShopLevelCondition*>(second[1]->getCondition()), nullptr);
}

// The table is not sorted by level, so a caller must look at each entry's level and not take the
// index for it. The "exp" key is what getCount() returns.
TEST_F(GameManagerTest, ExperienceTableKeepsFileOrder) {
    writeCatalogue(file("experiance.plist"), "array",
                   {{{"level", "2"}, {"exp", "250"}}, {{"level", "1"}, {"exp", "100"}}});
    const auto table = GameManager::getInstance()->getExpsConfiguration();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0]->getLevel(), 2);
    EXPECT_EQ(table[0]->getCount(), 250);
    EXPECT_EQ(table[1]->getLevel(), 1);
}

// Without a lab both conditions fail and the result is null. At lab level 1 id 11 still fails, as
// it needs 2, so id 21 is found. At level 2 both pass and id 11 wins because it stands first in
// the file, not because it asks for more. An improved kind that should take precedence must
// therefore come earlier.
TEST_F(GameManagerTest, UpperUnitIsTheFirstOfTheNameWhoseConditionTheProfileMeets) {
    writeCatalogue(file("game_units.plist"), "units",
                   {{{"id", "1"}, {"name", "marine"}},
                    {{"id", "11"}, {"name", "marine"}, {"condition", "lab_level:2"}},
                    {{"id", "21"}, {"name", "marine"}, {"condition", "lab_level:1"}},
                    {{"id", "2"}, {"name", "comando"}}});
    GameManager* manager = GameManager::getInstance();
    // This is the profile that getUpperUnit() tests against, so the lab levels set on it below
    // take effect in the next call.
    Profile* profile = ProfileManager::getInstance()->getProfile();
    EXPECT_EQ(manager->getUpperUnit(1, "marine"), nullptr);
    profile->setBuildId(MapBuildConfig::LAB, 1);
    EXPECT_EQ(manager->getUpperUnit(1, "marine")->getId(), 21);
    profile->setBuildId(MapBuildConfig::LAB, 2);
    EXPECT_EQ(manager->getUpperUnit(0, "marine")->getId(), 11);
    // Kinds without a condition are never upper kinds.
    EXPECT_EQ(manager->getUpperUnit(2, "comando"), nullptr);
    // Names are compared with their case, so "Marine" matches no kind although the lab level is
    // high enough.
    EXPECT_EQ(manager->getUpperUnit(1, "Marine"), nullptr);
}

}  // namespace
