// The stage, army and unit-entry records read from their dictionaries.
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "catalogue/ArmyConfig.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/LevelConfig.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"

using battletest::dict;

namespace {

// Stage files named without a path are looked up in the test data folder that SetUp sets. TearDown
// drops the dictionary cache as well as the folder, so that no dictionary read in one test is
// still there for the next. The tests of unit entries and armies build their dictionaries in
// memory and need neither, so they use plain TEST.
class LevelConfigTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Files::instance().setResourceFolders({SV_TEST_DATA_DIR}); }
    void TearDown() override {
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders({});
    }
};

// A stage record over a dictionary written to a temporary stage file.
LevelConfig stageWith(const std::string& name, battletest::Entries entries) {
    // Each caller gives its own file name, so no stage is read from another's file. A failed write
    // is reported but does not stop the test, and the record is then read from whatever the path
    // holds.
    const std::string path = ::testing::TempDir() + name;
    EXPECT_TRUE(engine::plist::writeFile(*dict(entries), path));
    return LevelConfig(path);
}

}  // namespace

TEST_F(LevelConfigTest, GridSizeFallsBackToThreeForZeroOrMissing) {
    struct Case {
        const char* name;
        battletest::Entries entries;
        int columns;
        int rows;
    };
    // Zero counts as missing whether it is stored as the text "0" or as a number. The last row
    // shows that sizes written as text are read as numbers and that width and height are kept
    // apart.
    const Case cases[] = {
        {"grid_absent.plist", {}, 3, 3},
        {"grid_zero.plist", {{"grid_width", "0"}, {"grid_height", 0}}, 3, 3},
        {"grid_five.plist", {{"grid_width", "5"}, {"grid_height", "2"}}, 5, 2},
    };
    for (const Case& c : cases) {
        const LevelConfig stage = stageWith(c.name, c.entries);
        EXPECT_EQ(stage.getGridWidth(), c.columns) << c.name;
        EXPECT_EQ(stage.getGridHeight(), c.rows) << c.name;
    }
}

TEST_F(LevelConfigTest, ReadsTheStageValues) {
    const LevelConfig stage("stage_empty_enemy.plist");
    EXPECT_EQ(stage.getId(), 7);
    EXPECT_EQ(stage.getNededCoins(), 50);
    EXPECT_EQ(stage.getRewardGold(), 200);
    EXPECT_EQ(stage.getRewardExp(), 30);
    EXPECT_TRUE(stage.isLast());
    EXPECT_FLOAT_EQ(stage.getMapWidth(), 960);
}

TEST_F(LevelConfigTest, EachArmyReadIsAFreshDictionaryOfTheSameFile) {
    const LevelConfig stage("stage_skirmish.plist");
    const engine::RefPtr<engine::Dictionary> first = stage.getArmyDict();
    const engine::RefPtr<engine::Dictionary> second = stage.getArmyDict();
    ASSERT_TRUE(first && second);
    // Different objects with equal contents: a battle that changes its army's dictionary leaves
    // the next read of the stage untouched.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(*first, *second);
}

TEST_F(LevelConfigTest, AMissingArmyFileGivesNoDictionary) {
    const LevelConfig stage = stageWith("no_army.plist", {{"npc_army", "missing_army.plist"}});
    // The stage itself still loads; only the army comes back as a null pointer, which callers must
    // check.
    EXPECT_FALSE(stage.getArmyDict());
}

TEST(BattleUnitConfigTest, AnyNonZeroDirectFacesRight) {
    const std::pair<const char*, UnitConfig::UNIT_DIRECT> cases[] = {{"2", UnitConfig::RIGHT},
                                                                     {"-1", UnitConfig::RIGHT},
                                                                     {"1", UnitConfig::RIGHT},
                                                                     {"0", UnitConfig::LEFT}};
    // The value is compared with zero, not with 1, so even "-1" faces right. An entry without the
    // key faces left, like "0".
    for (const auto& [text, direct] : cases) {
        const BattleUnitConfig entry(dict({{"direct", text}}).get());
        EXPECT_EQ(entry.getDirect(), direct) << text;
    }
    EXPECT_EQ(BattleUnitConfig(dict({}).get()).getDirect(), UnitConfig::LEFT);
}

TEST(BattleUnitConfigTest, AttackAnimationSpeedFallsBackByName) {
    struct Case {
        const char* name;
        const char* speed;
        float expected;
    };
    // A null speed leaves the key out. The fallback goes by the unit's name, and "0" triggers it
    // as well: rcomando with "0" gets 0.5. A speed above zero wins over the name, so marine with
    // 0.3 keeps it, and a name without a fallback, such as medic, ends at 0.
    const Case cases[] = {{"marine", nullptr, 0.2f},  {"rmarine", nullptr, 0.2f},
                          {"comando", nullptr, 0.5f}, {"rcomando", "0", 0.5f},
                          {"marine", "0.3", 0.3f},    {"medic", nullptr, 0.0f}};
    for (const Case& c : cases) {
        engine::RefPtr<engine::Dictionary> unit = dict({{"name", c.name}});
        if (c.speed) {
            unit->set("anim_attack_speed", c.speed);
        }
        const BattleUnitConfig entry(dict({{"unit", unit}}).get());
        EXPECT_FLOAT_EQ(entry.getUnitConfig()->getAnimationAttackSpeed(), c.expected) << c.name;
    }
}

TEST(ArmyConfigTest, StopsAtTheFirstEntryThatIsNotADictionary) {
    engine::RefPtr<engine::Array> units(engine::Array::create());
    units->add(dict({{"position_x", "0"}}));
    units->add(dict({{"position_x", "1"}}));
    // Reading ends here, so the valid entry after it is lost too: of the positions 0, 1 and 3 only
    // the first two become units.
    units->add("not a unit");
    units->add(dict({{"position_x", "3"}}));
    const ArmyConfig army(dict({{"units", units}}).get());
    const auto entries = army.getBattleUnits();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]->getUnitPositionX(), 1);
}

TEST(ArmyConfigTest, MissingUnitsGiveAnEmptyArmy) {
    EXPECT_TRUE(ArmyConfig(dict({}).get()).getBattleUnits().empty());
    // A null dictionary is accepted and gives the same empty army as one without the units key.
    EXPECT_TRUE(ArmyConfig(nullptr).getBattleUnits().empty());
}
