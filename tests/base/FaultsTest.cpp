// Faults the base guards against: building controllers deleted through their base, walkers on a
// ground picture that is missing, and a level id or a list entry that the data does not know.
#include <gtest/gtest.h>

#include <type_traits>

#include "BaseTestSupport.h"
#include "base/MapUnitView.h"
#include "buildings/MappesControllers.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/BuildingLevels.h"

namespace {

// Counts its destructions.
class CountedController : public MappesControllers {
public:
    // Only a reference is kept, so the test's counter must outlive the controller.
    explicit CountedController(int& deleted) : deleted_(deleted) {}
    ~CountedController() override { ++deleted_; }

private:
    int& deleted_;
};

TEST(MappesControllersTest, DeletingThroughTheBaseRunsTheControllersDestructor) {
    static_assert(std::has_virtual_destructor_v<MappesControllers>);
    int deleted = 0;
    // The pointer's type is the base class from here on, so reset deletes through the base.
    // Without a virtual destructor that would be undefined behaviour, and the static_assert above
    // stops the build in that case.
    std::unique_ptr<MappesControllers> controller = std::make_unique<CountedController>(deleted);
    controller.reset();
    EXPECT_EQ(deleted, 1);
}

// A base whose texture list lacks the strip's ground picture.
class MissingGroundTest : public base_testing::BaseTest {
protected:
    // This folder is searched before the game data, so its files take the place of those with the
    // same name.
    std::vector<std::string> dataFolders() const override {
        return {SV_TEST_DATA_DIR "/no_ground"};
    }
    const char* textureList() const override { return "no_ground_scene_images.plist"; }
};

TEST_F(MissingGroundTest, SoldiersStandAtTheGroundsEdgeInsteadOfDividingByZero) {
    openBase();
    // Confirms the premise: unless the ground's height is really zero, the checks below would not
    // exercise the special case.
    ASSERT_EQ(builds()->getMenuListView()->getBotBackgroundSize().height, 0);
    // The three soldiers of the starting profile are still placed.
    EXPECT_EQ(builds()->getWalkers().size(), 3u);
    // The spot is random, so one draw proves little; each of twenty must fall on the same height.
    for (int i = 0; i < 20; ++i)
        EXPECT_FLOAT_EQ(builds()->randomSpot().y, 20);
}

// Soldiers stand, and walk to, places at least 50 points in from both ends of the strip, so that
// none stands half off its edge when the strip is dragged to an end.
class WalkerSpotTest : public base_testing::BaseTest {};

TEST_F(WalkerSpotTest, SoldiersStandClearOfBothEndsOfTheStrip) {
    openBase();
    const float width = builds()->getMenuListView()->getContentSize().width;
    for (int i = 0; i < 500; ++i) {
        const engine::Vec2 spot = builds()->randomSpot();
        EXPECT_GE(spot.x, 50);
        EXPECT_LE(spot.x, width - 50);
    }
}

// A base whose list has entries of kinds that are not buildings.
class BadItemsTest : public base_testing::BaseTest {
protected:
    std::vector<std::string> dataFolders() const override {
        return {SV_TEST_DATA_DIR "/bad_items"};
    }
};

TEST_F(BadItemsTest, UnknownKindsAreLoggedAndLeftOutWhileTheRestWorks) {
    openBase();
    EXPECT_TRUE(log->contains("Map item 2 (well) has an unknown building kind 4"));
    EXPECT_TRUE(log->contains("Map item 4 (tower) has an unknown building kind 9"));
    // The two unknown entries are dropped entirely and not kept as empty models, so only the
    // barracks and the mine remain.
    EXPECT_EQ(builds()->getModels().size(), 2u);
    EXPECT_NE(building(MapBuildConfig::BARRACKS), nullptr);
    EXPECT_NE(building(MapBuildConfig::MINE), nullptr);
    // A tap shows that a building beside the dropped entries is still fully connected, menu
    // included.
    tapBuilding(MapBuildConfig::BARRACKS);
    EXPECT_NE(menus()->getBuildMenu(), nullptr);
}

using UnknownLevelTest = base_testing::BaseTest;

TEST_F(UnknownLevelTest, ALevelIdWithoutARecordDrawsNothingForThatBuildingAlone) {
    // The id is stored before the base opens, because the building's name and picture are looked
    // up from it: id 99 makes "rally99".
    profile()->getProfile()->setBuildId(MapBuildConfig::RALLY, 99);
    openBase();
    EXPECT_TRUE(log->contains("Building rally99 of kind 2 has no level record at level id 99"));
    // The building's view still exists and only its sprite is missing, so code that fetches the
    // view by kind gets no null pointer here.
    const MapBuildView* rally = building(MapBuildConfig::RALLY);
    ASSERT_NE(rally, nullptr);
    EXPECT_EQ(rally->getSprite(), nullptr);
    EXPECT_NE(building(MapBuildConfig::BARRACKS)->getSprite(), nullptr);
    // An id without a record also counts as having no next level.
    EXPECT_FALSE(BuildingLevels::hasNext(MapBuildConfig::RALLY));
}

}  // namespace

namespace {

// A base whose list names a picture that was never drawn.
class MissingPictureTest : public base_testing::BaseTest {
protected:
    std::vector<std::string> dataFolders() const override {
        return {SV_TEST_DATA_DIR "/missing_picture"};
    }
};

TEST_F(MissingPictureTest, ABuildingWithoutItsPictureIsLoggedAndDrawsNothing) {
    openBase();
    EXPECT_TRUE(log->contains("mainmenu/map/ghost1.png"));
    const MapBuildView* barracks = building(MapBuildConfig::BARRACKS);
    ASSERT_NE(barracks, nullptr);
    // With no picture to take a size from, the building is zero wide.
    EXPECT_EQ(barracks->getContentSize().width, 0);
    EXPECT_GT(building(MapBuildConfig::RALLY)->getContentSize().width, 0);
    // The rally point is tapped because the barracks has no area to hit; it shows that the missing
    // picture does not disturb its neighbours.
    tapBuilding(MapBuildConfig::RALLY);
    EXPECT_NE(menus()->getBuildMenu(), nullptr);
}

}  // namespace

namespace {

// A base whose list names no building.
class EmptyItemsTest : public base_testing::BaseTest {
protected:
    std::vector<std::string> dataFolders() const override {
        return {SV_TEST_DATA_DIR "/empty_items"};
    }
};

TEST_F(EmptyItemsTest, TheStripIsOnlyItsMarginsAndNoBarCanBeShown) {
    // A shop job is already running when the base opens, although the list has no shop to carry
    // its bar.
    TrainingManager::getInstance()->addTrainingBuild(600, MapBuildConfig::SHOP, 100);
    openBase();
    // With no buildings to add their widths, the 170 left is the margins alone.
    EXPECT_FLOAT_EQ(builds()->getMenuListView()->getContentSize().width, 170);
    EXPECT_TRUE(builds()->getModels().empty());
    // The bar is also asked for directly; without a building the call returns null.
    EXPECT_EQ(builds()->addProgress(TrainingManager::getInstance()->getBuildTrainings()[0].get(), 0,
                                    MapBuildConfig::SHOP, 600, 0),
              nullptr);
    // Neither the poll on opening nor the direct call may leave a bar registered.
    EXPECT_EQ(ProgressesManager::getInstance()->size(), 0u);
}

}  // namespace
