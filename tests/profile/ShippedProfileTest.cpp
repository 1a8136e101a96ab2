// The starting profile shipped with the game.
#include "ProfileFixture.h"
#include "catalogue/MapBuildConfig.h"

namespace profile_test {
namespace {

// Reads the profile a new player gets from the game's own resources, which are put in place after
// the fixture's own set-up. One test checks a fresh Profile against the catalogue, so an id with
// no entry there fails. The other lets a Profile come and go and compares the save it leaves with
// the shipped file.
class ShippedProfile : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        useResources({SV_RESOURCE_DIR});
    }
};

TEST_F(ShippedProfile, IsANewPlayerAtTheFirstLevelOfEverything) {
    Profile profile;
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();

    EXPECT_EQ(profile.getLevel(), 1);
    EXPECT_EQ(profile.getExp(), 0);
    EXPECT_GT(profile.getCoins(), 0);
    EXPECT_GT(profile.getDiamonds(), 0);
    EXPECT_TRUE(profile.getLevelNotified() != 1);
    EXPECT_EQ(profile.getMineStartTime(), 5000);

    GameManager* catalogue = GameManager::getInstance();
    EXPECT_NE(catalogue->getBarrackById(profile.getBuildId(MapBuildConfig::BARRACKS)), nullptr);
    EXPECT_NE(catalogue->getRallyById(profile.getBuildId(MapBuildConfig::RALLY)), nullptr);
    EXPECT_NE(catalogue->getMineById(profile.getBuildId(MapBuildConfig::MINE)), nullptr);
    EXPECT_NE(catalogue->getShopById(profile.getBuildId(MapBuildConfig::SHOP)), nullptr);
    EXPECT_NE(catalogue->getLabById(profile.getBuildId(MapBuildConfig::LAB)), nullptr);
    for (int kind : {MapBuildConfig::BARRACKS, MapBuildConfig::RALLY, MapBuildConfig::MINE,
                     MapBuildConfig::SHOP, MapBuildConfig::LAB}) {
        // The lookups above prove that the ids exist in the catalogue; this pins them to 1.
        EXPECT_EQ(profile.getBuildId(kind), 1) << kind;
    }

    const int firstKind = catalogue->getAllUnits().front()->getId();
    EXPECT_GE(profile.getUnits().size(), 2u);
    EXPECT_LE(profile.getUnits().size(), 3u);
    for (const auto& unit : profile.getUnits())
        EXPECT_EQ(unit->id, firstKind);

    const Barrack* barracks = catalogue->getBarrackById(1);
    // ASSERT ends the test here, because the next lines index element 0.
    ASSERT_EQ(profile.getCanBuyUnits().size(), 1u);
    EXPECT_EQ(profile.getCanBuyUnits()[0]->unitId, barracks->getUnlockUnitId());
    EXPECT_EQ(profile.getCanBuyUnits()[0]->nameId, barracks->getUnlockUnitName());
}

TEST_F(ShippedProfile, HoldsEveryKeyASaveWrites) {
    const auto shipped =
        engine::plist::readFile(engine::Files::instance().fullPath("profile.plist"));
    ASSERT_TRUE(shipped);
    { Profile profile; }
    const auto saved = readSave();
    ASSERT_TRUE(saved);
    // The mine of a new player starts when the profile is first read.
    saved->dictionaryValue("user")->set("startTime", "");
    // Whole trees are compared, so a missing or an extra key fails just as a changed value does.
    EXPECT_TRUE(*saved == *shipped) << readText(savePath());
}

}  // namespace
}  // namespace profile_test
