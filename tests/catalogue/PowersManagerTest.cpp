/*
 * Checks how the power records of game_powers.plist are read and how a power is then looked up by
 * id, by shop flag or by name. Each test with data writes its own plist into the fixture's folder
 * first and then asks the PowersManager singleton, so the file has to be in place before the
 * manager is used. The lookup by name also depends on the building levels held in the shared
 * profile, which the fixture drops after each test.
 */
#include <gtest/gtest.h>

#include "catalogue/CatalogueTestSupport.h"
#include "catalogue/PowersManager.h"
#include "catalogue/SimpleConditions.h"
#include "engine/core/Files.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/ProfileManager.h"

namespace {

using catalogue_testing::CatalogueTest;
using catalogue_testing::writeCatalogue;

class PowersManagerTest : public CatalogueTest {
protected:
    // The profile is a singleton and keeps the building levels a test sets. Dropping it here stops
    // a shop or lab level from meeting conditions in the next test. It goes before the base
    // fixture takes down what it set up.
    void TearDown() override {
        ProfileManager::DeleteInstance();
        CatalogueTest::TearDown();
    }
};

TEST_F(PowersManagerTest, ReadsEveryKeyOfAPower) {
    const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>powers</key><array>
<dict><key>id</key><string>3</string><key>price_energy</key><string>25.9</string>
<key>description</key><dict><key>name</key><string>plane</string>
<key>bullet_count</key><string>4</string></dict>
<key>off_image</key><string>air_off</string><key>on_image</key><string>air_on</string>
<key>condition</key><string>shop_level:3</string><key>name</key><string>airstrike</string>
<key>shop</key><string>true</string><key>price</key><string>150.5</string>
<key>type</key><string>3</string></dict>
</array></dict></plist>)";
    // Written as raw text because the description is a nested dictionary, while the records given
    // to writeCatalogue here are flat pairs of strings.
    ASSERT_TRUE(engine::Files::writeAtomically(file("game_powers.plist"), text));
    const Power* power = PowersManager::getInstance()->getPowerById(3);
    ASSERT_NE(power, nullptr);
    // The energy price is cut to a whole number, not rounded: 25.9 gives 25.
    EXPECT_EQ(power->getPriceEnergy(), 25);
    EXPECT_EQ(power->getPowerImage(), "air_off");
    EXPECT_EQ(power->getPowerImageSelected(), "air_on");
    EXPECT_EQ(power->getName(), "airstrike");
    EXPECT_TRUE(power->shop);
    // Unlike the energy price, this price keeps its fraction.
    EXPECT_FLOAT_EQ(power->price, 150.5f);
    EXPECT_EQ(power->getPowerType(), Power::AIR_STRIKE);
    EXPECT_EQ(power->getCount(), 0);
    // The text shop_level:3 has to become a condition object of the matching class, hence the cast
    // rather than a comparison of strings.
    EXPECT_NE(dynamic_cast<ShopLevelCondition*>(power->getCondition()), nullptr);
    // The description outlives the file it was read from.
    engine::ReleasePool::current().drain();
    // Draining the pool drops the references it holds, so the description is still there only if
    // the power keeps a reference of its own.
    ASSERT_NE(power->getDescription(), nullptr);
    EXPECT_EQ(power->getDescription()->intValue("bullet_count"), 4);
}

TEST_F(PowersManagerTest, PowerNotSoldInTheShopIsFoundByIdOnly) {
    writeCatalogue(file("game_powers.plist"), "powers",
                   {{{"id", "1"}, {"shop", "true"}},
                    {{"id", "4"}, {"shop", "false"}},
                    {{"id", "4"}},
                    {{"id", "2"}, {"shop", "true"}}});
    PowersManager* manager = PowersManager::getInstance();
    ASSERT_EQ(manager->getPowers().size(), 4u);
    // Id 4 occurs twice in the file. Both records stay in the list, which is why its size is 4,
    // and the lookup returns the first one, at index 1.
    EXPECT_EQ(manager->getPowerById(4), manager->getPowers()[1].get());
    const std::vector<Power*> shop = manager->getShopPowers();
    // Neither record with id 4 is sold: one says false, the other has no shop key, which counts as
    // false. The two left keep the order of the file, ids 1 and 2.
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0]->getId(), 1);
    EXPECT_EQ(shop[1]->getId(), 2);
    EXPECT_EQ(manager->getPowerById(7), nullptr);
}

TEST_F(PowersManagerTest, MissingFileGivesNoPowers) {
    EXPECT_TRUE(PowersManager::getInstance()->getPowers().empty());
    EXPECT_TRUE(PowersManager::getInstance()->getShopPowers().empty());
    EXPECT_TRUE(PowersManager::DeleteInstance());
    // The first call removed the instance, so the second finds nothing to delete and says so.
    EXPECT_FALSE(PowersManager::DeleteInstance());
}

TEST_F(PowersManagerTest, UpperPowerIsTheFirstOfTheNameWhoseConditionTheProfileMeets) {
    writeCatalogue(file("game_powers.plist"), "powers",
                   {{{"id", "4"}, {"name", "flag"}, {"condition", "lab_level:4"}},
                    {{"id", "2"}, {"name", "flag"}, {"condition", "shop_level:2"}},
                    {{"id", "1"}, {"name", "reinforcement"}}});
    PowersManager* manager = PowersManager::getInstance();
    Profile* profile = ProfileManager::getInstance()->getProfile();
    // A fresh profile has neither lab level 4 nor shop level 2, so no flag qualifies.
    EXPECT_EQ(manager->getUpperPower("flag"), nullptr);
    profile->setBuildId(MapBuildConfig::SHOP, 2);
    // The lab record stands first but its condition is not met yet, so the search goes on to id 2.
    EXPECT_EQ(manager->getUpperPower("flag")->getId(), 2);
    profile->setBuildId(MapBuildConfig::LAB, 4);
    // Now both conditions hold and the order in the file decides. A stronger power must therefore
    // be listed before the weaker one of the same name, or it is never reached.
    EXPECT_EQ(manager->getUpperPower("flag")->getId(), 4);
    // A record without a condition is not treated as met: the name exists, yet the result is null.
    EXPECT_EQ(manager->getUpperPower("reinforcement"), nullptr);
}

}  // namespace
