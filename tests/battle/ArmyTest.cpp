// Armies: formation, health totals and group orders.
#include <gtest/gtest.h>

#include <limits>

#include "BattleTestSupport.h"
#include "battle/Army.h"

using battletest::dict;

namespace {

// Builds armies from dictionaries made in the test, with no stage file, and checks where the units
// stand, how health adds up, how orders treat the dead and when an army can still do harm. entry()
// makes one soldier, armyOf() wraps the soldiers in the army's record and the fixture's make()
// turns that into an Army with physics. Positions are valid only after reposition(), so the tests
// that read or change places call it first.
engine::RefPtr<engine::Dictionary> entry(int column, int row, float health = 100) {
    return dict({{"position_x", column},
                 {"position_y", row},
                 {"unit", battletest::unitDict("melee", health)}});
}

engine::RefPtr<engine::Dictionary> armyOf(
    std::initializer_list<engine::RefPtr<engine::Dictionary>> units) {
    engine::RefPtr<engine::Array> list(engine::Array::create());
    for (const auto& unit : units) {
        list->add(unit);
    }
    return dict({{"units", list}});
}

class ArmyTest : public ::testing::Test {
protected:
    // The army receives pointers to the fixture's world and references its views and field. The
    // armies are locals of the test bodies and are destroyed before those members.
    std::unique_ptr<Army> make(engine::Dictionary* dictionary, Army::TYPE type) {
        auto army = std::make_unique<Army>(new ArmyConfig(dictionary), &world_, views_, field_);
        army->setType(type);
        army->initPhysics(LevelModel::kUserCategory, LevelModel::kEnemyCategory, 4);
        return army;
    }

    // There is no gravity, as the battlefield is seen without falling bodies.
    b2World world_{b2Vec2{0, 0}};
    HeadlessViewFactory views_{40, 60};
    BattleField field_ = BattleField::ofMap(960, 540);
};

}  // namespace

TEST_F(ArmyTest, OneColumnStandsFromTheLeftEdgeRowByRow) {
    auto army = make(armyOf({entry(0, 0), entry(0, 1), entry(0, 2)}).get(), Army::USER);
    army->reposition();
    // The first row stands at 540 / 4 = 135 and the others 60 points apart, at 195 and 255.
    const float quarter = 540 * 0.25f;
    const float rows[] = {quarter, quarter + 60, quarter + 120};
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 at = army->getUnits()[i]->getUnitModel()->getPosition();
        EXPECT_NEAR(at.x, 50, 0.01f);
        EXPECT_NEAR(at.y, rows[i], 0.01f);
    }
}

TEST_F(ArmyTest, EmptyColumnsCountAsDefaultWidths) {
    auto user = make(armyOf({entry(2, 0)}).get(), Army::USER);
    auto enemy = make(armyOf({entry(2, 0)}).get(), Army::ENEMY);
    user->reposition();
    enemy->reposition();
    // A soldier in column 0 stands at 50, so the two empty columns in front of this one add 100
    // points. The enemy is mirrored from the right edge, at 960 - 150 = 810.
    EXPECT_NEAR(user->getUnits()[0]->getUnitModel()->getPosition().x, 150, 0.01f);
    EXPECT_NEAR(enemy->getUnits()[0]->getUnitModel()->getPosition().x, 960 - 150, 0.01f);
}

TEST_F(ArmyTest, MaximumHealthIsTruncatedAfterEachAddition) {
    auto army = make(armyOf({entry(0, 0, 10.7f), entry(0, 1, 20.6f)}).get(), Army::USER);
    // 0 + 10.7 becomes 10, then 10 + 20.6 = 30.6 becomes 30. Truncating only the full sum of 31.3
    // would give 31.
    EXPECT_FLOAT_EQ(army->getMaxHealth(), 30);
}

TEST_F(ArmyTest, MaximumHealthBeyondTheIntegersStopsAtTheLargestOne) {
    // Each value alone is beyond the int range, and their sum overflows a float to infinity;
    // converting either to int unchecked would be undefined, so the total has to be limited first.
    auto army = make(armyOf({entry(0, 0, 3e38f), entry(0, 1, 3e38f)}).get(), Army::USER);
    EXPECT_FLOAT_EQ(army->getMaxHealth(), static_cast<float>(std::numeric_limits<int>::max()));
}

TEST_F(ArmyTest, AnEmptyArmyIsNotAlive) {
    EXPECT_FALSE(make(armyOf({}).get(), Army::ENEMY)->isLive());
}

TEST_F(ArmyTest, AllGoToLeavesTheDeadDead) {
    auto army = make(armyOf({entry(0, 0), entry(0, 1)}).get(), Army::USER);
    army->reposition();
    UnitModel* dead = army->getUnits()[0]->getUnitModel();
    // 1000 is far more than the 100 health of the soldier, so this blow kills it before the group
    // order.
    dead->bit(1000);
    army->allGoTo({500, 500});
    EXPECT_EQ(dead->getState(), UnitModel::DIE);
    EXPECT_FALSE(dead->hasMovePoint());
    EXPECT_TRUE(army->getUnits()[1]->getUnitModel()->hasMovePoint());
    EXPECT_EQ(army->getDieUnits().size(), 1u);
    EXPECT_EQ(army->getLivingUnits().size(), 1u);
}

namespace {

// One soldier of a case: its kind, the damage of its blows (of its shells for artillery) and
// whether it has already fallen.
struct Fighter {
    const char* type;
    float damage;
    bool dead;
};

struct HarmCase {
    const char* name;
    std::vector<Fighter> fighters;
    bool canHurt;
};

// Joins the army fixture with the case parameter, so each case can use make().
class ArmyHarmTest : public ArmyTest, public ::testing::WithParamInterface<HarmCase> {};

}  // namespace

TEST_P(ArmyHarmTest, AnArmyCanHurtWhileALivingSoldierDealsDamage) {
    engine::RefPtr<engine::Array> list(engine::Array::create());
    for (const Fighter& fighter : GetParam().fighters) {
        // Artillery gets a fixed 10 as its own damage, and the case's figure goes to the shell.
        // The case with harmless shells thus shows that the unit's own damage does not count.
        const bool artillery = std::string(fighter.type) == "bullet";
        engine::RefPtr<engine::Dictionary> unit =
            battletest::unitDict(fighter.type, 100, artillery ? 10 : fighter.damage);
        if (artillery) {
            unit->set("bullet", dict({{"name", "shell"}, {"damage", fighter.damage}}));
        }
        list->add(dict({{"position_x", 0}, {"position_y", 0}, {"unit", unit}}));
    }
    auto army = make(dict({{"units", list}}).get(), Army::USER);
    // The units keep the order of the list, so the same index finds the fighter's soldier.
    for (std::size_t i = 0; i < GetParam().fighters.size(); ++i) {
        if (GetParam().fighters[i].dead) {
            army->getUnits()[i]->getUnitModel()->bit(1000);
        }
    }
    EXPECT_EQ(army->canHurt(), GetParam().canHurt);
}

// Medics carry a damage of 10 and still must not count as able to hurt. The last argument names
// the tests, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Armies, ArmyHarmTest,
    ::testing::Values(
        HarmCase{"Empty", {}, false},
        HarmCase{"Medics", {{"medic", 10, false}, {"medic", 10, false}}, false},
        HarmCase{"MedicAndDeadRifleman", {{"medic", 10, false}, {"melee", 10, true}}, false},
        HarmCase{"MedicAndRifleman", {{"medic", 10, false}, {"melee", 10, false}}, true},
        HarmCase{"HarmlessRifleman", {{"melee", 0, false}}, false},
        HarmCase{"Marksman", {{"range", 5, false}}, true},
        HarmCase{"Artillery", {{"bullet", 25, false}}, true},
        HarmCase{"ArtilleryWithHarmlessShells", {{"bullet", 0, false}}, false}),
    [](const ::testing::TestParamInfo<HarmCase>& info) { return std::string(info.param.name); });
