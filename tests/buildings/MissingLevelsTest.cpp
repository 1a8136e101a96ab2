// Catalogue gaps: a next level without a condition, and a level id the catalogue lacks. The
// building stays at its last level, no upgrade is offered, and the missing id is logged.
#include <gtest/gtest.h>

#include "buildings/BarracksController.h"
#include "buildings/BarracksInformationView.h"
#include "buildings/BuildingsTestSupport.h"
#include "buildings/MineBuildController.h"
#include "buildings/MineInformationView.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Mine.h"

namespace {

using buildings_testing::BuildingsTest;

// No controller is shared here: each test first sets the catalogue or the building's id and then
// makes its own, so that it starts out with the gap under test.
class MissingLevelsTest : public BuildingsTest {};

TEST_F(MissingLevelsTest, NextLevelWithoutConditionIsNotOffered) {
    useCatalogue("no_condition");
    // A high player level, so that the missing condition is what holds the offer back and not the
    // player.
    profile()->getProfile()->setLevel(5);
    MineBuildController mine(layer);
    mine.setShowHideListener(&windows);
    mine.showUpgrade();
    EXPECT_EQ(mine.getUpgradeView(), nullptr);
    // shown counts openings, while open() counts windows still open; 0 here means that none ever
    // appeared.
    EXPECT_EQ(windows.shown, 0);
    EXPECT_TRUE(log->contains("Level 2 of building kind 3 has no condition"));
}

TEST_F(MissingLevelsTest, LevelIdWithoutRecordWorksAtTheLastLevel) {
    // 9 lies past the last record, 6. The controller falls back to 6 and has no next level to
    // offer, but the information window still opens.
    setBuildId(MapBuildConfig::MINE, 9);
    MineBuildController mine(layer);
    mine.setShowHideListener(&windows);
    ASSERT_NE(mine.getMine(), nullptr);
    EXPECT_EQ(mine.getMine()->getId(), 6) << "the shipped mine's last level";
    EXPECT_TRUE(log->contains("Building kind 3 has no level record with id 9"));

    mine.showUpgrade();
    EXPECT_EQ(mine.getUpgradeView(), nullptr);
    mine.showInfo();
    ASSERT_NE(mine.getInformationView(), nullptr);
    EXPECT_EQ(mine.getInformationView()->getLevel()->getId(), 6);
    EXPECT_EQ(windows.open(), 1);
}

TEST_F(MissingLevelsTest, BarracksBeyondItsLevelsShowsTheLastOne) {
    // 20 falls back to level 8. No listener is set, so the window must open without one as well.
    setBuildId(MapBuildConfig::BARRACKS, 20);
    BarracksController barracks(layer);
    barracks.showUpgrade();
    EXPECT_EQ(barracks.getUpgradeView(), nullptr);
    barracks.showInfo();
    ASSERT_NE(barracks.getInformationView(), nullptr);
    EXPECT_EQ(barracks.getInformationView()->getLevel()->getId(), 8);
}

TEST_F(MissingLevelsTest, NoLevelAtAllOpensNothing) {
    // Unlike an id past the end, -5 has no last level to fall back to, so getMine() is nullptr.
    // Information, the coin check and a tap must each cope with that.
    setBuildId(MapBuildConfig::MINE, -5);
    MineBuildController mine(layer);
    EXPECT_EQ(mine.getMine(), nullptr);
    mine.showInfo();
    // A whole period, so that the check is really due.
    mine.update(MineBuildController::kCheckPeriod);
    mine.getOnCoinClickListener()->onCLick(nullptr);
    EXPECT_EQ(mine.getInformationView(), nullptr);
}

}  // namespace
