// The soldier index answers every search exactly as a walk of the soldiers in list order would,
// whether it walks the list (few soldiers) or searches its grid (many).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "BattleTestSupport.h"
#include "battle/SoldierIndex.h"

using battletest::SmallWorld;
using Side = SoldierIndex::Side;

namespace {

// The searches as the battle rules made them before there was a grid: a walk of the list, the
// first of equally near soldiers kept.
template <class Accept>
UnitModel* walkNearest(const SoldierIndex& index, engine::Vec2 from, Side side, uint16_t mask,
                       Accept accept) {
    UnitModel* best = nullptr;
    float bestDistance = 0;
    for (const SoldierIndex::Soldier& soldier : index.getSoldiers()) {
        // A soldier is a friend when its mask equals the searcher's. The two truth values differ
        // when the soldier is on the wrong side: for ENEMIES, an equal mask gives true against
        // false and it is skipped.
        if ((soldier.mask == mask) != (side == Side::FRIENDS) || !accept(*soldier.unit)) {
            continue;
        }
        const float distance = from.distance(soldier.unit->getPosition());
        // Strictly less, so a later soldier at the same distance does not replace the earlier one.
        if (!best || distance < bestDistance) {
            best = soldier.unit;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<UnitModel*> walkWithin(const SoldierIndex& index, engine::Vec2 at, float range,
                                   Side side, uint16_t mask) {
    std::vector<UnitModel*> found;
    for (const SoldierIndex::Soldier& soldier : index.getSoldiers()) {
        // The edge counts as inside, so even a range of 0 reaches a soldier standing exactly on
        // the point.
        if ((soldier.mask == mask) == (side == Side::FRIENDS) &&
            at.distance(soldier.unit->getPosition()) <= range) {
            found.push_back(soldier.unit);
        }
    }
    return found;
}

std::vector<UnitModel*> within(SoldierIndex& index, engine::Vec2 at, float range, Side side,
                               uint16_t mask) {
    std::vector<UnitModel*> found;
    // Kept in the order the index visits them, so comparing with the walk checks the order as well
    // as the members.
    index.forEachWithin(at, range, side, mask, [&](UnitModel& unit) { found.push_back(&unit); });
    return found;
}

// A soldier's mask is the category of the side it fights, which is why the user's mask is the
// enemy's category and the other way round.
constexpr uint16_t kUserMask = LevelModel::kEnemyCategory;
constexpr uint16_t kEnemyMask = LevelModel::kUserCategory;

struct Crowd {
    const char* name;
    // Soldiers on each side; the field holds twice as many.
    int perSide;
    // Points are drawn on a lattice this many points apart, so that many lie equally far apart.
    float lattice;
    // The width the crowd covers; its height is half of that.
    float spread;
};

void PrintTo(const Crowd& crowd, std::ostream* out) {
    *out << crowd.name;
}

class SoldierIndexTest : public testing::TestWithParam<Crowd> {
protected:
    void SetUp() override {
        // A fixed seed, so a crowd stands in the same places on each run and a failure can be
        // repeated.
        std::mt19937 random(7);
        const Crowd crowd = GetParam();
        std::uniform_int_distribution<int> steps(0, static_cast<int>(crowd.spread / crowd.lattice));
        for (int i = 0; i < 2 * crowd.perSide; ++i) {
            // With a lattice of 20 and a spread of 600 the steps run from 0 to 30, so x goes from
            // -100 to 500 by 20 and y from 0 to 300 by 10. Some soldiers stand left of the field's
            // edge, at negative x.
            const engine::Vec2 at{static_cast<float>(steps(random)) * crowd.lattice - 100,
                                  static_cast<float>(steps(random)) * crowd.lattice * 0.5f};
            field_.add(battletest::unitDict("melee").get(),
                       i % 2 ? SmallWorld::USER : SmallWorld::ENEMY, at);
        }
        index_ = SoldierIndex::find(&field_.world());
        ASSERT_NE(index_, nullptr);
        // Points among the soldiers, beside them and far off the field.
        queries_ = {{0, 0}, {-5000, 300}, {9000, -7000}, {crowd.spread / 2, crowd.spread / 4}};
        for (const SoldierIndex::Soldier& soldier : index_->getSoldiers()) {
            queries_.push_back(soldier.unit->getPosition());
            // The small offset takes the query off the soldier's own spot, where its distance
            // would be 0.
            queries_.push_back(soldier.unit->getPosition() + engine::Vec2{13.5f, -7.25f});
        }
    }

    SmallWorld field_{960, 540};
    // Found through the world that field_ holds, so it is usable only while the field lives.
    SoldierIndex* index_ = nullptr;
    std::vector<engine::Vec2> queries_;
};

TEST_P(SoldierIndexTest, TheNearestSoldierIsTheOneTheListWalkFinds) {
    auto any = [](const UnitModel&) { return true; };
    // A search that passes over some soldiers, as the melee's and the medic's do.
    auto some = [](const UnitModel& unit) {
        // Accepts a soldier whose whole x divides by 3: 60 passes, 20 does not. The nearest
        // soldier is often refused, so the search has to go on past it.
        return static_cast<int>(unit.getPosition().x) % 3 == 0;
    };
    for (const engine::Vec2 from : queries_) {
        for (const Side side : {Side::ENEMIES, Side::FRIENDS}) {
            for (const uint16_t mask : {kUserMask, kEnemyMask}) {
                EXPECT_EQ(index_->nearest(from, side, mask, any),
                          walkNearest(*index_, from, side, mask, any))
                    << from.x << ", " << from.y;
                EXPECT_EQ(index_->nearest(from, side, mask, some),
                          walkNearest(*index_, from, side, mask, some))
                    << from.x << ", " << from.y;
            }
        }
    }
}

TEST_P(SoldierIndexTest, ABlastReachesWhomTheListWalkReachesInListOrder) {
    for (const engine::Vec2 at : queries_) {
        // From a range of 0, which reaches only soldiers on the very spot, to one that takes in
        // much of a crowd.
        for (const float range : {0.0f, 45.0f, 70.0f, 400.0f}) {
            EXPECT_EQ(within(*index_, at, range, Side::ENEMIES, kUserMask),
                      walkWithin(*index_, at, range, Side::ENEMIES, kUserMask));
        }
    }
}

TEST_P(SoldierIndexTest, TheFallenAndTheMovedAreFoundWhereTheyAre) {
    auto any = [](const UnitModel&) { return true; };
    const engine::Vec2 from = queries_.back();
    // Every nearest enemy falls in turn; each search after a fall finds the next one.
    for (int fallen = 0; fallen < GetParam().perSide / 2; ++fallen) {
        UnitModel* nearest = index_->nearest(from, Side::ENEMIES, kUserMask, any);
        // Stops at the first mismatch, before a wrong or null soldier is struck. Only half a side
        // falls, so an enemy is always left to find.
        ASSERT_EQ(nearest, walkNearest(*index_, from, Side::ENEMIES, kUserMask, any));
        nearest->bit(100000);
        // An update with no time passing lets the blow take effect before the next search.
        nearest->update(0);
    }
    // Now the survivors move, so the searches that follow must use their new positions.
    field_.step(30);
    for (const engine::Vec2 at : queries_) {
        // The mask changes here: these searches are made for the side that lost soldiers and look
        // for those who did not.
        EXPECT_EQ(index_->nearest(at, Side::ENEMIES, kEnemyMask, any),
                  walkNearest(*index_, at, Side::ENEMIES, kEnemyMask, any));
    }
}

INSTANTIATE_TEST_SUITE_P(Crowds, SoldierIndexTest,
                         testing::Values(Crowd{"AFewOnAWideField", 10, 10, 900},
                                         Crowd{"ABattalionOnALattice", 60, 20, 600},
                                         Crowd{"AMassInOnePlace", 150, 8, 160},
                                         Crowd{"TwoHundredFiftyASide", 250, 4, 2400}),
                         [](const testing::TestParamInfo<Crowd>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence names without spaces.
                             return std::string(info.param.name);
                         });

TEST(SoldierIndexTest, OfEquallyNearSoldiersTheNewestIsFound) {
    SmallWorld field;
    std::vector<UnitModel*> ring;
    for (int i = 0; i < 64; ++i) {
        // Quarter turns put the 64 soldiers on four points, 16 on each, all 100 from the centre.
        // The last, number 63, stands at the fourth point, (480, 170).
        const float angle = static_cast<float>(i % 4) * 1.5707964f;
        ring.push_back(field.add(battletest::unitDict("melee").get(), SmallWorld::ENEMY,
                                 {480 + 100 * std::cos(angle), 270 + 100 * std::sin(angle)}));
    }
    SoldierIndex* index = SoldierIndex::find(&field.world());
    UnitModel* nearest =
        index->nearest({480, 270}, Side::ENEMIES, kUserMask, [](const UnitModel&) { return true; });
    // The walk keeps the first of equals, so agreeing with it on the last soldier added means the
    // list runs from newest to oldest.
    EXPECT_EQ(nearest, ring.back());
    EXPECT_EQ(nearest, walkNearest(*index, {480, 270}, Side::ENEMIES, kUserMask,
                                   [](const UnitModel&) { return true; }));
}

TEST(SoldierIndexTest, ASoldierStandingNowhereLeavesTheSearchesToTheListWalk) {
    SmallWorld field;
    for (int i = 0; i < 60; ++i) {
        field.add(battletest::unitDict("melee").get(), SmallWorld::ENEMY,
                  {static_cast<float>(10 * i), 200});
    }
    UnitModel* lost = field.add(battletest::unitDict("melee").get(), SmallWorld::ENEMY, {0, 0});
    // No distance to a NaN position compares as less or greater than another. Being the newest,
    // this soldier heads the list, so the walk takes it first and nothing later replaces it; the
    // index must give the same answer.
    lost->setPosition({std::numeric_limits<float>::quiet_NaN(), 100});
    SoldierIndex* index = SoldierIndex::find(&field.world());
    auto any = [](const UnitModel&) { return true; };
    for (const engine::Vec2 from : {engine::Vec2{95, 190}, engine::Vec2{600, 900}}) {
        EXPECT_EQ(index->nearest(from, Side::ENEMIES, kUserMask, any),
                  walkNearest(*index, from, Side::ENEMIES, kUserMask, any));
    }
    // Six soldiers are in reach, those at x 70 to 120, each 10 away in y. The lost one is left
    // out, since NaN is not within any range.
    EXPECT_EQ(within(*index, {95, 190}, 30, Side::ENEMIES, kUserMask),
              walkWithin(*index, {95, 190}, 30, Side::ENEMIES, kUserMask));
}

}  // namespace
