// Using a power: two taps, the energy and the stock taken only when the power is used, and the
// selection cleared by every tap on the field.
#include <gtest/gtest.h>

#include "PowersBattle.h"

namespace {

using namespace powerstest;

class PowerUseTest : public PowersBattle {
protected:
    // A point of the field no unit is near.
    static constexpr engine::Vec2 kOpenField{700, 500};
};

TEST_F(PowerUseTest, EnergyExactlyThePriceIsEnough) {
    open({held(FLAG, 3)});
    // The flag costs 20, so this tests the boundary: energy equal to the price must pass and leave
    // 0.
    host_->setEnergy(20);
    use(Power::FLAG, kOpenField);

    EXPECT_EQ(host_->getEnergy(), 0);
    EXPECT_EQ(host_->countPower(Power::FLAG), 2);
    EXPECT_EQ(effects().getEffects().size(), 1u);
}

TEST_F(PowerUseTest, TooLittleEnergySpendsNothingAndClearsTheChoice) {
    open({held(SPAWN_PRICE_40)});
    host_->setEnergy(30);
    use(Power::REINFORCEMENTS, kOpenField);

    EXPECT_EQ(host_->getEnergy(), 30);
    EXPECT_EQ(host_->countPower(Power::REINFORCEMENTS), 1);
    EXPECT_EQ(userArmy().getUnits().size(), 1u);
    // The tap clears the choice even though the power was refused, so it has to be selected again.
    EXPECT_EQ(battle_->getPowers()->getModel()->getCurrent(), Power::NONE);
}

TEST_F(PowerUseTest, TheLastOfAKindIsUsedOnceAndLeavesTheStock) {
    open({held(FLAG), held(SPAWN)});
    use(Power::FLAG, kOpenField);
    EXPECT_EQ(host_->countPower(Power::FLAG), 0);
    // The entry leaves the list altogether instead of staying with a count of 0, so the other
    // power moves to the front.
    ASSERT_EQ(host_->getPowers().size(), 1u);
    EXPECT_EQ(host_->getPowers()[0].id, SPAWN);

    use(Power::FLAG, kOpenField);
    // One payment of 20 and not two: the second attempt found no stock and took nothing.
    EXPECT_EQ(host_->getEnergy(), 80);
    EXPECT_EQ(effects().getEffects().size(), 1u);
}

TEST_F(PowerUseTest, ATapWithNothingSelectedDoesNothing) {
    open({held(FLAG), held(SPAWN), held(AIR)});
    std::vector<int> told;
    battle_->getPowers()->setSelectionListener([&](int type) { told.push_back(type); });
    battle_->battleClick(kOpenField.x, kOpenField.y);

    EXPECT_EQ(host_->getEnergy(), 100);
    EXPECT_EQ(host_->getPowers().size(), 3u);
    EXPECT_TRUE(effects().getEffects().empty());
    // The tap reports the cleared choice even when nothing was chosen before.
    EXPECT_EQ(told, std::vector<int>{Power::NONE});
}

TEST_F(PowerUseTest, SelectingSwitchesTheChoiceAndTheFieldTapClearsIt) {
    open({held(FLAG), held(SPAWN)});
    std::vector<int> told;
    battle_->getPowers()->setSelectionListener([&](int type) { told.push_back(type); });
    battle_->getPowers()->onPowerItemViewClick(Power::FLAG);
    battle_->getPowers()->onPowerItemViewClick(Power::FLAG);
    battle_->getPowers()->onPowerItemViewClick(Power::REINFORCEMENTS);
    battle_->battleClick(kOpenField.x, kOpenField.y);

    // Selecting the same kind again reports it again and does not switch it off. The closing 0 is
    // Power::NONE, from the tap on the field.
    EXPECT_EQ(told, (std::vector<int>{Power::FLAG, Power::FLAG, Power::REINFORCEMENTS, 0}));
    EXPECT_EQ(userArmy().getUnits().size(), 2u);
    // Only the last choice is used; the flag selected before it stays in stock.
    EXPECT_EQ(host_->countPower(Power::FLAG), 1);
}

TEST_F(PowerUseTest, AKindWithoutACommandSpendsNothing) {
    open({held(UNKNOWN_KIND)});
    use(7, kOpenField);
    EXPECT_EQ(host_->getEnergy(), 100);
    EXPECT_EQ(host_->getPowers().size(), 1u);
}

TEST_F(PowerUseTest, NothingIsUsedBeforeTheFightNorWhilePaused) {
    // The battle is opened but not begun, so the first attempt comes before the fight and the
    // second during the pause. Both must leave energy, stock and army as they were.
    open({held(SPAWN, 2)}, false);
    use(Power::REINFORCEMENTS, kOpenField);
    battle_->begin();
    battle_->pause();
    use(Power::REINFORCEMENTS, kOpenField);

    EXPECT_EQ(host_->getEnergy(), 100);
    EXPECT_EQ(host_->countPower(Power::REINFORCEMENTS), 2);
    EXPECT_EQ(userArmy().getUnits().size(), 1u);
}

TEST_F(PowerUseTest, EnergyNeverGoesBelowZero) {
    open({held(AIR, 3)});
    use(Power::AIR_STRIKE, kOpenField);
    use(Power::AIR_STRIKE, kOpenField);
    use(Power::AIR_STRIKE, kOpenField);

    EXPECT_EQ(host_->getEnergy(), 0);
    // Each strike costs 50, so the energy goes 100, 50, 0 and the third is refused. One of the
    // three stays in stock and two aeroplanes are out.
    EXPECT_EQ(host_->countPower(Power::AIR_STRIKE), 1);
    EXPECT_EQ(effects().getEffects().size(), 2u);
}

}  // namespace
