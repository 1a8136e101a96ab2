// The shipped campaign: every stage and army file the map and the stages name exists and reads,
// and the data holds together (unique ids, conditions that parse, pictures that exist).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "campaign/LevelsMapConfig.h"
#include "catalogue/ArmyConfig.h"
#include "catalogue/BattleUnitConfig.h"
#include "catalogue/Condition.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitConfig.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "engine_core/TestSupport.h"

namespace {

class CampaignFilesTest : public ::testing::Test {
protected:
    // Every path below is looked up in this folder, which the build supplies.
    void SetUp() override { engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR}); }
    // The cache, the release pool and the resource folders outlive a test, so they are cleared
    // here and the next test starts without this one's files.
    void TearDown() override {
        DictionaryCache::DeleteInstance();
        engine::ReleasePool::current().drain();
        engine::Files::instance().setResourceFolders({});
    }

    // The file under the game data, read afresh; null (with a test failure) when it is not there.
    static engine::RefPtr<engine::Dictionary> read(const std::string& path) {
        const std::string full = engine::Files::instance().fullPath(path);
        EXPECT_FALSE(full.empty()) << path << " is missing";
        // An empty path is never handed to the reader. EXPECT is used because ASSERT cannot stand
        // in a function that returns a value, so a missing file records two failures and gives
        // null.
        engine::RefPtr<engine::Dictionary> dictionary =
            full.empty() ? nullptr : engine::plist::readFile(full);
        EXPECT_NE(dictionary, nullptr) << path << " does not read";
        return dictionary;
    }

    static bool exists(const std::string& path) {
        return !engine::Files::instance().fullPath(path).empty();
    }
};

TEST_F(CampaignFilesTest, EveryStageAndArmyTheCampaignNamesExistsAndReads) {
    // Nothing below can be checked without the map, so the test stops here.
    ASSERT_NE(read(Resources::LEVELS_MAP_CONFIG_PATH), nullptr);
    const LevelsMapConfig map(Resources::LEVELS_MAP_CONFIG_PATH);
    EXPECT_TRUE(exists(map.getMapImagePath()));
    const auto groups = map.getItems();
    EXPECT_GE(groups.size(), 5u);
    std::set<int> groupIds;
    // Declared outside the loops, so a stage id must be unique in the whole campaign and not just
    // in its group. insert reports false for an id already there.
    std::set<int> stageIds;
    std::size_t stages = 0;
    for (const auto& group : groups) {
        SCOPED_TRACE("group " + std::to_string(group->getId()));
        EXPECT_TRUE(groupIds.insert(group->getId()).second);
        EXPECT_NE(Condition::parse(group->getCondition()), nullptr);
        EXPECT_TRUE(exists(group->getMarkPath()));
        EXPECT_TRUE(exists(group->getFlagPath()));
        // Road pictures are numbered by the group's place, not its id. The group's id has just
        // been inserted, so the first group gives size 1 and asks for picture 1.
        EXPECT_TRUE(exists(std::string(Resources::IMAGE_MAP_ROAD) +
                           std::to_string(groupIds.size()) + ".png"));
        for (const std::string& path : group->getLevels()) {
            SCOPED_TRACE(path);
            ++stages;
            // The failure is already recorded by read; moving on lets one run report every broken
            // stage.
            if (!read(path))
                continue;
            const LevelConfig stage(path);
            EXPECT_TRUE(stageIds.insert(stage.getId()).second);
            // A stage names its group too, and both sides have to agree.
            EXPECT_EQ(stage.getGroupId(), group->getId());
            EXPECT_NE(Condition::parse(stage.getCondition()), nullptr);
            EXPECT_GT(stage.getRewardGold(), 0);
            EXPECT_GT(stage.getRewardExp(), 0);
            EXPECT_GT(stage.getNededCoins(), 0);
            EXPECT_TRUE(exists(stage.getBackground()));
            const std::string army = stage.getDictionary()->stringValue("npc_army");
            // Unlike a stage that does not read, a missing army ends the whole test.
            ASSERT_NE(read(army), nullptr);
            const ArmyConfig enemy(stage.getArmyDict().get());
            const auto units = enemy.getBattleUnits();
            EXPECT_FALSE(units.empty());
            // Made anew for each stage: no two units of one army may share a cell, while different
            // armies may use the same ones.
            std::set<std::pair<int, int>> cells;
            for (const auto& unit : units) {
                EXPECT_TRUE(
                    cells.emplace(unit->getUnitPositionX(), unit->getUnitPositionY()).second);
                // Positions count from 0, so a grid 5 wide has columns 0 to 4 and a position equal
                // to the width is outside.
                EXPECT_LT(unit->getUnitPositionX(), stage.getGridWidth());
                EXPECT_LT(unit->getUnitPositionY(), stage.getGridHeight());
                EXPECT_TRUE(exists(unit->getUnitsIcon()));
                const std::unique_ptr<UnitConfig> kind = unit->getUnitConfig();
                EXPECT_FALSE(kind->isEmpty());
                // The path is built from the unit's name, so renaming a unit means renaming its
                // animation file as well.
                EXPECT_TRUE(exists("unit_animation/" + kind->getUnitName() + ".plist"));
            }
        }
    }
    // Lower limits, here and for the groups, keep an empty or cut-down map from passing with
    // nothing checked.
    EXPECT_GE(stages, 25u);
}

}  // namespace
