// The flag that draws the player's army to a point, and the reinforcement that joins it.
#include <gtest/gtest.h>

#include "PowersBattle.h"
#include "catalogue/UnitInfo.h"
#include "powers/PowerCommands.h"

namespace {

using namespace powerstest;

class FlagTest : public PowersBattle {
protected:
    // The first unit is the soldier the army starts with; reinforcements are added behind it.
    UnitModel* soldier() const { return userArmy().getUnits()[0]->getUnitModel(); }
};

TEST_F(FlagTest, TheArmyMarchesToTheFlagWhichStandsItsWholeSeconds) {
    open({held(FLAG)});
    const engine::Vec2 start = soldier()->getPosition();
    // Up the field and a little forward, away from the enemy's line.
    const engine::Vec2 flag{start.x + 200, 650};
    use(Power::FLAG, flag);
    ASSERT_EQ(effects().getEffects().size(), 1u);
    // No frame has run yet: the order reaches the soldier within the tap itself.
    EXPECT_EQ(soldier()->getState(), UnitModel::RUN);

    frames(30);
    EXPECT_LT(soldier()->getPosition().distance(flag), start.distance(flag) - 20);
    EXPECT_GT(soldier()->getPosition().y, start.y + 20);
    // "2.5" stands for 2 seconds.
    frames(85);
    // 115 frames are about 1.92 seconds and the flag still stands; ten more make 2.08 and it is
    // gone. At the full 2.5 seconds it would last 150 frames.
    EXPECT_EQ(effects().getEffects().size(), 1u);
    frames(10);
    EXPECT_TRUE(effects().getEffects().empty());
}

TEST_F(FlagTest, AFlagPlantedTwiceStandsTwiceAndTheLastOrderHolds) {
    open({held(FLAG, 2)});
    use(Power::FLAG, {300, 600});
    frames(10);
    use(Power::FLAG, {200, 100});
    EXPECT_EQ(effects().getEffects().size(), 2u);
    // Each planting is paid for: 100 - 2 x 20.
    EXPECT_EQ(host_->getEnergy(), 60);

    const engine::Vec2 before = soldier()->getPosition();
    frames(20);
    // The first flag lies up the field and the second near the bottom, so a falling y shows that
    // the later order replaced the earlier one while both flags stand.
    EXPECT_LT(soldier()->getPosition().y, before.y);
}

TEST_F(FlagTest, AFlagOfNoDurationGoesAtOnceAndTheOrderStands) {
    open({held(FLAG_NO_TIME)});
    use(Power::FLAG, {300, 600});
    frames(1);
    EXPECT_TRUE(effects().getEffects().empty());
    // The order does not hang on the flag: the soldier keeps running after it has gone.
    EXPECT_EQ(soldier()->getState(), UnitModel::RUN);
}

class ReinforcementsTest : public PowersBattle {};

TEST_F(ReinforcementsTest, OneSoldierOfThePowersKindJoinsAtThePoint) {
    open({held(SPAWN)});
    use(Power::REINFORCEMENTS, {400, 300});

    // The soldier joins within the tap, before any frame, and stands behind the existing one at
    // index 1.
    ASSERT_EQ(userArmy().getUnits().size(), 2u);
    const UnitModel* fresh = userArmy().getUnits()[1]->getUnitModel();
    EXPECT_NEAR(fresh->getPosition().x, 400, 0.01);
    EXPECT_NEAR(fresh->getPosition().y, 300, 0.01);
    const UnitInfo* info = fresh->getUnitInfo();
    EXPECT_EQ(info->getName(), "comando");
    EXPECT_EQ(info->getPostId(), -1);
    EXPECT_FLOAT_EQ(info->getMaxHealth(), 160);
    // Keys outside the power's unit are left out of the soldier's entry.
    EXPECT_FLOAT_EQ(info->getMinimalRange(), 0);
    // Asks the power's command for an army entry to see which keys it carries over. The values are
    // strings there, while the unit's info above gives the same health as the number 160.
    const engine::Dictionary* unit =
        dynamic_cast<SpawPowerCommand*>(
            battle_->getPowers()->getModel()->getCommand(Power::REINFORCEMENTS))
            ->getController()
            .createArmyEntry()
            ->dictionaryValue("unit");
    EXPECT_FALSE(unit->contains("protect"));
    EXPECT_EQ(unit->stringValue("health"), "160");
    EXPECT_EQ(unit->stringValue("ability"), "0.8");

    // The bar's maximum grows with it: the army keeps its whole share.
    EXPECT_EQ(battle_->getUserHealth().getMax(), 260);
    EXPECT_EQ(battle_->getUserHealth().getPercent(), 100);
    userArmy().getUnits()[1]->getUnitModel()->bit(60);
    EXPECT_EQ(battle_->getUserHealth().getHealth(), 200);
}

TEST_F(ReinforcementsTest, APowerWithoutHealthBringsNobodyAndCostsNothing) {
    open({held(SPAWN_NO_HEALTH)});
    use(Power::REINFORCEMENTS, {400, 300});
    EXPECT_EQ(userArmy().getUnits().size(), 1u);
    // Nobody could be brought, so neither the energy nor the stock is touched.
    EXPECT_EQ(host_->getEnergy(), 100);
    EXPECT_EQ(host_->countPower(Power::REINFORCEMENTS), 1);
    EXPECT_EQ(battle_->getUserHealth().getMax(), 100);
}

TEST_F(ReinforcementsTest, OneWhoFallsInTheLastSecondIsNoSoldierOfThePlayersToLose) {
    open({held(SPAWN, 2)});
    // Stops one second short of the start delay, so the reinforcement arrives and falls before
    // that delay is over.
    while (battle_->getElapsed() < LevelController::kStartDelay - 1) {
        frames(1);
    }
    use(Power::REINFORCEMENTS, {400, 300});
    userArmy().getUnits()[1]->getUnitModel()->bit(1000);
    for (int i = 0; i < 3; ++i) {
        enemy(i)->bit(1000);
    }
    while (!battle_->isBattleEnd()) {
        frames(1);
    }
    // Once the fight is decided the power is not spent.
    use(Power::REINFORCEMENTS, {400, 300});
    // Of the two in stock the first went before the end; the tap after it leaves the second.
    EXPECT_EQ(host_->countPower(Power::REINFORCEMENTS), 1);
    while (!battle_->isResultShown()) {
        frames(1);
    }
    EXPECT_TRUE(battle_->isWin());
    // The fallen reinforcement must not be reported to the host among the units the player lost.
    EXPECT_TRUE(host_->getRemovedUnits().empty());
}

}  // namespace
