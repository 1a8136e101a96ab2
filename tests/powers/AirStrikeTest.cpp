// The air strike: an aeroplane crossing the top of the field at 10 points a frame, bombs that
// fall on the aim point and hit the enemies within their blast.
#include <gtest/gtest.h>

#include "PowersBattle.h"
#include "powers/AirView.h"

namespace {

using namespace powerstest;

class AirStrikeTest : public PowersBattle {
protected:
    // Looks at the front effect only and gives null when there is none or it is of another type.
    // The effects own the aeroplane, so fetch it again after each frame rather than keep the
    // pointer.
    AirView* plane() const {
        return effects().getEffects().empty()
                   ? nullptr
                   : dynamic_cast<AirView*>(effects().getEffects().front().get());
    }

    // Frames until every aeroplane is gone; the bombs dropped along the way.
    int flyOut() {
        int dropped = 0;
        std::size_t inFlight = 0;
        // The limit of 600 frames, ten seconds of battle, ends the loop if an aeroplane never
        // leaves.
        for (int frame = 0; frame < 600 && !effects().getEffects().empty(); ++frame) {
            frames(1);
            if (const AirView* air = plane()) {
                // Counts the frames in which the number of falling bombs rose, so bombs that land
                // do not disturb it: 0, 1, 1, 0, 1 counts as two.
                dropped += static_cast<int>(air->getBombs().size() > inFlight);
                inFlight = air->getBombs().size();
            }
        }
        return dropped;
    }
};

TEST_F(AirStrikeTest, TheAeroplaneCrossesBelowTheTopBarTenPointsAFrame) {
    open({held(AIR)});
    use(Power::AIR_STRIKE, {700, 100});
    ASSERT_NE(plane(), nullptr);
    EXPECT_FLOAT_EQ(plane()->getPosition().x, -HeadlessViewFactory::kPowerWidth);
    // Under the health bars and buttons across the top of the screen.
    EXPECT_FLOAT_EQ(plane()->getPosition().y, 720 - AirView::kAltitude);

    frames(3);
    // A longer frame moves it no further.
    battle_->update(0.1f);
    EXPECT_FLOAT_EQ(plane()->getPosition().x, -HeadlessViewFactory::kPowerWidth + 40);
}

TEST_F(AirStrikeTest, BombsHitTheEnemiesAtTheAimPointOnly) {
    open({held(AIR)});
    const engine::Vec2 between = (enemy(0)->getPosition() + enemy(1)->getPosition()) / 2;
    use(Power::AIR_STRIKE, between);
    EXPECT_EQ(host_->getEnergy(), 50);

    EXPECT_EQ(flyOut(), 3);
    // Three bombs of 40 each, both soldiers within the blast; the one behind is out of it.
    EXPECT_EQ(enemy(0)->getState(), UnitModel::DIE);
    // Three hits take 120 from a health of 100; with two, a soldier would survive with 20.
    EXPECT_EQ(enemy(1)->getState(), UnitModel::DIE);
    EXPECT_EQ(enemy(2)->getHealth(), 100);
    EXPECT_TRUE(effects().getEffects().empty());
}

TEST_F(AirStrikeTest, BombsOnOpenGroundHurtNobody) {
    open({held(AIR)});
    use(Power::AIR_STRIKE, {700, 500});
    // The bombs do fall here, so the full healths below are due to the distance and not to a
    // missing drop.
    EXPECT_EQ(flyOut(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(enemy(i)->getHealth(), 100);
    }
    EXPECT_EQ(userArmy().getUnits()[0]->getUnitModel()->getHealth(), 100);
    EXPECT_TRUE(effects().getEffects().empty());
}

TEST_F(AirStrikeTest, BombsFallAsSoonAsTheAeroplaneIsWithinItsWidthOfTheAim) {
    open({held(AIR)});
    use(Power::AIR_STRIKE, {10, 300});
    // After the first frame the aeroplane is at 10 minus its width, exactly one width from the
    // aim, with no bomb out. The second frame brings it 10 points closer and the first bomb is
    // there.
    frames(1);
    EXPECT_TRUE(plane()->getBombs().empty());
    frames(1);
    EXPECT_EQ(plane()->getBombs().size(), 1u);
}

TEST_F(AirStrikeTest, AnAeroplaneStillOutWhenTheResultOpensLeavesTheField) {
    open({held(AIR)});
    while (battle_->getElapsed() < LevelController::kStartDelay) {
        frames(1);
    }
    use(Power::AIR_STRIKE, {700, 500});
    // Felling the whole enemy army brings on the result while the aeroplane is still under way;
    // the strike is aimed at open ground and plays no part in it.
    for (int i = 0; i < 3; ++i) {
        enemy(i)->bit(1000);
    }
    while (!battle_->isResultShown()) {
        frames(1);
    }
    EXPECT_TRUE(effects().getEffects().empty());
}

struct NoBombCase {
    const char* name;
    int power;
};

// The fixture already derives from the test base class, so the parameter comes from the interface
// alone; TestWithParam would bring in that base a second time.
class AirStrikeWithoutBombsTest : public AirStrikeTest,
                                  public ::testing::WithParamInterface<NoBombCase> {};

TEST_P(AirStrikeWithoutBombsTest, TheAeroplaneCrossesAndDropsNothing) {
    open({held(GetParam().power)});
    const engine::Vec2 between = (enemy(0)->getPosition() + enemy(1)->getPosition()) / 2;
    use(Power::AIR_STRIKE, between);
    ASSERT_NE(plane(), nullptr);
    // The power counts as used and its price of 50 is taken, although no bomb will fall.
    EXPECT_EQ(host_->getEnergy(), 50);

    EXPECT_EQ(flyOut(), 0);
    EXPECT_TRUE(effects().getEffects().empty());
    EXPECT_EQ(enemy(0)->getHealth(), 100);
}

// The last argument names each test after its case. Such names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Descriptions, AirStrikeWithoutBombsTest,
                         ::testing::Values(NoBombCase{"bullet_count_missing", AIR_NO_COUNT},
                                           NoBombCase{"bullet_missing", AIR_NO_BOMB}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
