// The simulator's player of powers: what it uses, when, and that a seed replays it.
#include <gtest/gtest.h>

#include "PowersBattle.h"
#include "battle/BattleSimulator.h"
#include "battle/PowerPolicy.h"

namespace {

using namespace powerstest;

class PowerPolicyTest : public PowersBattle {
protected:
    BattleSimulator::Result simulate(std::vector<IBattleHost::HeldPower> powers) {
        army_ = engine::plist::readFile(engine::Files::instance().fullPath("player_army.plist"));
        BattleSimulator::Options options;
        options.seed = 7;
        options.timeLimit = 40;
        options.powers = std::move(powers);
        return BattleSimulator::run("stage_still.plist", army_.get(), options);
    }
};

TEST_F(PowerPolicyTest, ReinforcementsAndTheFlagAtOnceTheAirStrikeWhenTheEnemyFights) {
    open({held(SPAWN), held(FLAG), held(AIR)});
    PowerPolicy policy;
    EXPECT_EQ(policy.update(*battle_, *host_), 2);
    EXPECT_EQ(userArmy().getUnits().size(), 2u);
    EXPECT_EQ(host_->getEnergy(), 50);
    // Nobody fights yet: the aeroplane waits, and the policy looks again a second later.
    frames(30);
    EXPECT_EQ(policy.update(*battle_, *host_), 0);
    frames(31);
    EXPECT_EQ(policy.update(*battle_, *host_), 0);
    frames(60);
    enemy(0)->setState(UnitModel::ATTACK);
    EXPECT_EQ(policy.update(*battle_, *host_), 1);
    EXPECT_EQ(host_->getEnergy(), 0);
    EXPECT_TRUE(host_->getPowers().empty());
}

TEST_F(PowerPolicyTest, ASeedReplaysTheSameBattleWithPowers) {
    const BattleSimulator::Result first = simulate({held(SPAWN), held(FLAG), held(AIR)});
    const BattleSimulator::Result second = simulate({held(SPAWN), held(FLAG), held(AIR)});
    EXPECT_EQ(first.powersUsed, 3);
    EXPECT_EQ(first.frames, second.frames);
    ASSERT_EQ(first.enemySurvivors.size(), second.enemySurvivors.size());
    for (std::size_t i = 0; i < first.enemySurvivors.size(); ++i) {
        EXPECT_EQ(first.enemySurvivors[i].health, second.enemySurvivors[i].health);
    }
    // The reinforcement is no survivor of the player's army.
    EXPECT_LE(first.userSurvivors.size(), 1u);
    EXPECT_EQ(simulate({}).powersUsed, 0);
}

}  // namespace
