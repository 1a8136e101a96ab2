// The four behaviours as small worlds stepped a few frames.
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/BattleRandom.h"
#include "battle/Medic.h"
#include "battle/Unit.h"

using battletest::SmallWorld;
using battletest::unitDict;

namespace {

// An enemy that never moves nor fights back: a medic with no friends of its own.
engine::RefPtr<engine::Dictionary> dummyDict(float health = 10000) {
    // The strike amount is 0 and the range 20. The default 10000 health outlasts the strikes of
    // these tests, so a dummy dies only where a test gives it less health or deals one huge hit.
    return unitDict("medic", health, 0, 20);
}

}  // namespace

TEST(MeleeTest, PicksTheNearestFreeEnemy) {
    SmallWorld field;
    Unit* first = field.add<Unit>(unitDict("melee").get(), SmallWorld::USER, {200, 270});
    // This attacker is also closer to the near enemy, about 209 points against 404 to the far one.
    // It ends up on the far one because the unit added before it has already claimed the near one
    // in the same frame.
    Unit* second = field.add<Unit>(unitDict("melee").get(), SmallWorld::USER, {200, 330});
    UnitModel* far = field.add(dummyDict().get(), SmallWorld::ENEMY, {600, 270});
    UnitModel* near = field.add(dummyDict().get(), SmallWorld::ENEMY, {400, 270});
    field.step();

    EXPECT_EQ(first->getTargetUnit(), near);
    EXPECT_EQ(first->getState(), UnitModel::RUN);
    // The nearest is taken: the second attacker goes for the free one.
    EXPECT_EQ(second->getTargetUnit(), far);
    // Each enemy counts the units that have it as a target, and this count is what marks an enemy
    // as free or taken. One attacker each shows that the second search saw the first one's claim.
    EXPECT_EQ(near->getAttacks(), 1);
    EXPECT_EQ(far->getAttacks(), 1);
}

TEST(MeleeTest, AttackersSpreadOverBothFlanks) {
    SmallWorld field;
    Unit* attackers[3];
    for (int i = 0; i < 3; ++i) {
        attackers[i] = field.add<Unit>(unitDict("melee").get(), SmallWorld::USER,
                                       {200, 200.0f + 70.0f * static_cast<float>(i)});
    }
    // With a single enemy there is no free one left to prefer, so all three attackers share it and
    // receive the indices 0, 1 and 2 in the order they were added.
    UnitModel* enemy = field.add(dummyDict().get(), SmallWorld::ENEMY, {480, 270});
    field.step(2);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(attackers[i]->getAttackerIndex(), i);
    }
    // The flank follows from the attacker index: 0 and 1 both go to position 0, and 2 goes to
    // position 1.
    EXPECT_EQ(attackers[0]->getTargetRelationPosition(), 0);
    EXPECT_EQ(attackers[1]->getTargetRelationPosition(), 0);
    EXPECT_EQ(attackers[2]->getTargetRelationPosition(), 1);

    // Every attacker starts at x 200, left of the enemy at 480. Attacker 0 therefore has to walk
    // past the enemy to reach its flank, which is why so many frames are allowed.
    field.step(600);
    for (Unit* attacker : attackers) {
        EXPECT_EQ(attacker->getState(), UnitModel::ATTACK);
    }
    // Position 0 is the right flank, position 1 the left one.
    EXPECT_GT(attackers[0]->getPosition().x, enemy->getPosition().x);
    EXPECT_LT(attackers[2]->getPosition().x, enemy->getPosition().x);
}

TEST(MeleeTest, StrikesOnItsTimerFromTheFirstExpiryAfterArming) {
    SmallWorld field;
    // Standing on its right-flank goal already: it arms on its first run.
    field.add<Unit>(unitDict("melee", 100, 10).get(), SmallWorld::USER, {480, 270});
    // The enemy stands exactly 40 points to the left of the attacker, which is the distance of the
    // flank goal. No walking time enters the frame count below.
    UnitModel* enemy = field.add(dummyDict(100).get(), SmallWorld::ENEMY, {440, 270});
    const float quarter = 0.25f;
    // Health after each quarter-second frame. The first strike of 10 lands on frame 4 and the
    // second on frame 8, so strikes are four frames, or one second, apart, and arming itself does
    // no damage.
    const int expected[] = {100, 100, 100, 90, 90, 90, 90, 80};
    for (int frame = 0; frame < 8; ++frame) {
        field.step(1, quarter);
        EXPECT_EQ(enemy->getHealth(), expected[frame]) << "frame " << frame + 1;
    }
}

TEST(MeleeTest, KeepsAttackingAnyoneOnItsRow) {
    SmallWorld field;
    Unit* unit = field.add<Unit>(unitDict("melee").get(), SmallWorld::USER, {480, 270});
    UnitModel* enemy = field.add(dummyDict().get(), SmallWorld::ENEMY, {440, 270});
    field.step(3);
    // The attack has to be under way before the enemy is moved; otherwise the checks below would
    // say nothing about keeping it.
    ASSERT_EQ(unit->getState(), UnitModel::ATTACK);
    // The enemy jumps about 320 points away sideways but only 5 points off the row. The attack
    // goes on, so it is the vertical offset that counts here and not the distance.
    enemy->setPosition({800, 275});
    field.step(3);
    EXPECT_EQ(unit->getState(), UnitModel::ATTACK);
    EXPECT_EQ(unit->getTargetUnit(), enemy);
}

TEST(HitTest, AHitForTheRemainingHealthKillsAndReportsWhatWasLeft) {
    SmallWorld field;
    UnitModel* unit = field.add(unitDict("melee", 30).get(), SmallWorld::USER, {200, 270});
    std::vector<int> reported;
    unit->setBitCallback([&](int n) { reported.push_back(n); });
    unit->bit(10);
    // Only 20 of the 30 health is left after the first hit, so this hit of 25 is cut to 20. The
    // callback reports the health really lost, not the amount asked for.
    unit->bit(25);
    EXPECT_EQ(unit->getState(), UnitModel::DIE);
    EXPECT_EQ(reported, (std::vector<int>{10, 20}));

    // The hit sets the DIE state at once, but the body is gone only after a world step. The unit
    // object itself outlives its body and can still be queried.
    field.step();
    EXPECT_EQ(unit->getBody(), nullptr);
}

TEST(HitTest, AHealStopsAtTheMaximumAndReportsWhatItRestored) {
    SmallWorld field;
    UnitModel* unit = field.add(unitDict("melee", 100).get(), SmallWorld::USER, {200, 270});
    std::vector<int> reported;
    unit->setHealCallback([&](int n) { reported.push_back(n); });
    // Health goes from 100 to 87. The first heal brings it to 97 and reports 10; the second has
    // room for only 3 and reports that.
    unit->bit(13);
    unit->heal(10);
    unit->heal(10);
    EXPECT_EQ(unit->getHealth(), 100);
    EXPECT_EQ(reported, (std::vector<int>{10, 3}));
}

TEST(RangedTest, StopsOnceTheTargetIsWithinRange) {
    SmallWorld field;
    UnitModel* shooter =
        field.add(unitDict("range", 100, 5, 200).get(), SmallWorld::USER, {100, 270});
    UnitModel* enemy = field.add(dummyDict().get(), SmallWorld::ENEMY, {700, 270});
    int frames = 0;
    // The frame limit turns a shooter that never gets into range into a failed assertion instead
    // of an endless loop.
    while (shooter->getState() != UnitModel::ATTACK && frames < 1200) {
        field.step();
        ++frames;
    }
    ASSERT_EQ(shooter->getState(), UnitModel::ATTACK);
    // The range is measured with 40 points taken off the distance between the centres. With a
    // range of 200 the shooter has to stop while the centres are between 230 and 240 points apart:
    // inside the range, but not much deeper than needed.
    const float gap = shooter->getPosition().distance(enemy->getPosition()) - 40;
    EXPECT_LT(gap, 200);
    EXPECT_GT(gap, 190);

    // The frame after arming still carries the walking speed; from then on it stands.
    field.step();
    const engine::Vec2 stopped = shooter->getPosition();
    field.step(120);
    EXPECT_EQ(shooter->getPosition(), stopped);
    EXPECT_LT(enemy->getHealth(), 10000);
}

TEST(ArtilleryTest, BacksOffInsideItsMinimalRangeWithoutFiring) {
    SmallWorld field;
    engine::RefPtr<engine::Dictionary> gun = unitDict("bullet", 100, 0, 400);
    // The extra keys have to be in the dictionary before the unit is built from it. The enemy will
    // stand 50 points away, well inside this minimal range of 150.
    gun->set("minimal_range", "150");
    gun->set(
        "bullet",
        battletest::dict({{"name", "shell"}, {"damage", "20"}, {"range", "40"}, {"angle", "45"}}));
    auto* artillery = field.add<UnitRangeBullet>(gun.get(), SmallWorld::USER, {400, 270});
    UnitModel* enemy = field.add(dummyDict().get(), SmallWorld::ENEMY, {450, 270});
    // After 30 frames the gun is still retreating to the left, away from the enemy, and must not
    // have put a bullet in the air.
    field.step(30);
    EXPECT_LT(artillery->getPosition().x, 400);
    EXPECT_EQ(artillery->getState(), UnitModel::RUN);
    EXPECT_TRUE(artillery->getBullets().empty());

    // By now the gap exceeds 150, so the same unit has turned from retreat to attack without a new
    // target being placed.
    field.step(300);
    EXPECT_EQ(artillery->getState(), UnitModel::ATTACK);
    EXPECT_GT(artillery->getPosition().distance(enemy->getPosition()), 150);
    EXPECT_FALSE(artillery->getBullets().empty());
}

// The search sees the soldiers in the order of the world's body list, newest first, so of two
// enemies at the same distance the one that came later is taken; the dead are not seen.
TEST(ArtilleryTest, TakesTheNewestOfEquallyNearEnemiesAndNeverTheDead) {
    SmallWorld field;
    auto* artillery = field.add<UnitRangeBullet>(unitDict("bullet", 100, 0, 400).get(),
                                                 SmallWorld::USER, {480, 270});
    // Both enemies are exactly 100 points from the gun, one on each side, so distance cannot
    // decide between them.
    UnitModel* older = field.add(dummyDict().get(), SmallWorld::ENEMY, {380, 270});
    UnitModel* newer = field.add(dummyDict().get(), SmallWorld::ENEMY, {580, 270});
    artillery->findTarget();
    EXPECT_EQ(artillery->getTargetUnit(), newer);

    newer->bit(100000);
    // The step is needed after the fatal hit: it removes the dead unit's body, and the search goes
    // through the bodies.
    field.step();
    EXPECT_EQ(newer->getBody(), nullptr);
    artillery->findTarget();
    EXPECT_EQ(artillery->getTargetUnit(), older);
    // A reinforcement is seen at once.
    UnitModel* reinforcement = field.add(dummyDict().get(), SmallWorld::ENEMY, {380, 270});
    // The reinforcement stands on the same spot as the older enemy, so this is again a tie that
    // the newest wins. No step lies between adding it and finding it.
    artillery->findTarget();
    EXPECT_EQ(artillery->getTargetUnit(), reinforcement);
}

TEST(MedicTest, HealsTheNearestWoundedFriendUpToItsMaximum) {
    SmallWorld field;
    UnitModel* farther = field.add(unitDict("melee", 100).get(), SmallWorld::USER, {500, 300});
    UnitModel* nearer = field.add(unitDict("melee", 100).get(), SmallWorld::USER, {300, 200});
    auto* medic =
        field.add<Medic>(unitDict("medic", 50, 10, 20).get(), SmallWorld::USER, {150, 200});
    // The farther friend is hurt much more, 50 against 3, yet the nearer one is chosen: it is 150
    // points from the medic and the other about 364. Distance decides, not the size of the wound.
    farther->bit(50);
    nearer->bit(3);
    field.step();
    EXPECT_EQ(medic->getTargetUnit(), nearer);
    EXPECT_EQ(nearer->getHeals(), 1);

    int highest = 0;
    for (int frame = 0; frame < 1200 && farther->getHealth() < 100; ++frame) {
        field.step();
        // The peak is tracked on each frame because a heal of 10 on a health of 97 would show 107
        // if it were not capped.
        highest = std::max(highest, nearer->getHealth());
    }
    EXPECT_EQ(highest, 100);
    // Once its patient is whole the medic moves on to the other wounded friend.
    EXPECT_EQ(medic->getTargetUnit(), farther);
    EXPECT_EQ(farther->getHealth(), 100);
}

TEST(MedicTest, AMedicWhosePatientDiesStandsStill) {
    SmallWorld field;
    UnitModel* patient = field.add(unitDict("melee", 100).get(), SmallWorld::USER, {700, 270});
    auto* medic =
        field.add<Medic>(unitDict("medic", 50, 10, 20).get(), SmallWorld::USER, {150, 270});
    field.step(10);
    // The patient has full health here, so a medic follows a friend even when there is nothing to
    // heal.
    ASSERT_EQ(medic->getTargetUnit(), patient);
    ASSERT_GT(medic->getBody()->GetLinearVelocity().Length(), 0.0f);

    patient->bit(100);
    // Two frames let the death take effect and the medic come to rest. The position is recorded
    // only then, so that the comparison after 600 more frames can be exact.
    field.step(2);
    const engine::Vec2 stopped = medic->getPosition();
    field.step(600);
    EXPECT_EQ(medic->getTargetUnit(), nullptr);
    EXPECT_EQ(medic->getPosition(), stopped);
}

TEST(EdgeTest, AUnitWalkingIntoASideEdgeBouncesBack) {
    // The bounce draws on the shared random generator, and a fixed seed makes the run repeatable.
    BattleRandom::instance().seed(11);
    SmallWorld field;
    UnitModel* unit = field.add(unitDict("melee").get(), SmallWorld::USER, {60, 270});
    // There is no enemy to walk to, so state, facing and velocity are set by hand to send the unit
    // left.
    unit->setState(UnitModel::RUN);
    unit->setDirect(UnitConfig::LEFT);
    unit->getBody()->SetLinearVelocity({-2, 0});

    float leftmost = 60;
    bool bounced = false;
    for (int frame = 0; frame < 240 && !bounced; ++frame) {
        field.step();
        leftmost = std::min(leftmost, unit->getPosition().x);
        // A positive horizontal speed means the unit has turned round. The lowest x is updated
        // before this, so it includes the frame of the bounce.
        bounced = unit->getBody()->GetLinearVelocity().x > 0;
    }
    ASSERT_TRUE(bounced);
    EXPECT_LE(leftmost, 20.5f);
    field.step(60);
    EXPECT_GT(unit->getPosition().x, leftmost + 40);
}

TEST(MoveToMainTest, ASentUnitIgnoresTargetsUntilItArrives) {
    SmallWorld field;
    UnitModel* unit = field.add(unitDict("melee").get(), SmallWorld::USER, {200, 100});
    field.add(dummyDict().get(), SmallWorld::ENEMY, {260, 100});
    unit->moveToMain({600, 400});
    field.step(30);
    // The enemy is only 60 points away and would be an obvious target, but a pending move point
    // keeps the unit from taking one.
    EXPECT_EQ(unit->getTargetUnit(), nullptr);
    EXPECT_TRUE(unit->hasMovePoint());
    EXPECT_EQ(unit->getDirect(), UnitConfig::RIGHT);

    for (int frame = 0; frame < 1200 && unit->hasMovePoint(); ++frame) {
        field.step();
    }
    EXPECT_FALSE(unit->hasMovePoint());
    // The search starts again after arrival, so one more frame is run before a target is expected.
    field.step();
    EXPECT_NE(unit->getTargetUnit(), nullptr);
}
