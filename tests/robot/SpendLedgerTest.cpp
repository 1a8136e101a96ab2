// The books of gold, diamonds and experience from one moment to the next, with the shipped
// catalogue's prices: each spend takes exactly its price once, each gain what the rules give,
// and a change that nothing explains is a fault.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "buildings/MineBuildController.h"
#include "catalogue/Barrack.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Mine.h"
#include "catalogue/Power.h"
#include "catalogue/PowersManager.h"
#include "catalogue/PurchaseItem.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Numbers.h"
#include "robot/SpendLedger.h"

namespace {

// Builds two made-up saves, before and after a change, and asks SpendLedger whether the books
// still balance between them. A case's lambda edits two equal default saves, snapshot() turns each
// into the dictionary tree that ProfileSnapshot reads, and check() returns a fault or nothing.
// Prices come from the shipped catalogue at run time, so the cases hold few amounts of their own.
// SetUp has to point the engine at the resource folder before the catalogue is first asked for.
// This fixed moment is the ledger's clock and the default start of jobs and of the mine, so no
// case depends on the real time.
constexpr int64_t kNow = 1'700'000'000;

// One entry of the training queue. The cases fill it by position and leave the tail to the
// defaults, so the order of the fields matters: {0, kind, BARRACKS, coins} is a 60-second soldier
// job started at kNow.
struct Job {
    int type = 0;  // Training::TRAINING_TYPE
    // The soldier's kind; the upgrade jobs here leave it 0.
    int unit = 0;
    int buildType = MapBuildConfig::BARRACKS;
    // The price the job itself records. It must match the catalogue as well as the gold that left,
    // as AnOrderThatRecordsAnotherPrice shows.
    int coins = 0;
    // Seconds from start to the end of the job.
    float delay = 60;
    int64_t start = kNow;
    // Marks an upgrade that was cancelled but is still in the list.
    bool close = false;
};

// A save file's content, as far as the books read it.
struct Save {
    int coins = 1000;
    int diamonds = 10;
    int exp = 0;
    int level = 1;
    // When the mine began to fill. The default kNow means freshly emptied, so a case that collects
    // moves only the save before back in time and leaves the one after as it is.
    int64_t mineStart = kNow;
    // Building type to its level's id. An upgrade that has ended shows up as a higher id here.
    std::map<int, int> builds{{MapBuildConfig::BARRACKS, 1},
                              {MapBuildConfig::RALLY, 1},
                              {MapBuildConfig::MINE, 1},
                              {MapBuildConfig::SHOP, 1},
                              {MapBuildConfig::LAB, 1}};
    std::vector<int> soldiers;  // kinds
    std::vector<Job> jobs;
    std::map<int, std::pair<int, int>> powers;  // type -> (id, count)
};

// Writes the save as the same kind of tree a profile is read from: "user", "units", "trainings"
// and "powers" under one root. The three lists are set even when empty, so a default save still
// has every section.
ProfileSnapshot snapshot(const Save& save) {
    using engine::Array;
    using engine::Dictionary;
    const auto root = engine::makeRef<Dictionary>();
    const auto user = engine::makeRef<Dictionary>();
    user->set("coins", save.coins);
    user->set("diamonds", save.diamonds);
    user->set("exp", save.exp);
    user->set("level", save.level);
    // Start times go in as decimal text, here and in the jobs, while the other amounts go in as
    // numbers.
    user->set("startTime", std::to_string(save.mineStart));
    const std::map<int, const char*> keys = {{MapBuildConfig::BARRACKS, "barrack_id"},
                                             {MapBuildConfig::RALLY, "rally_id"},
                                             {MapBuildConfig::MINE, "mine_id"},
                                             {MapBuildConfig::SHOP, "shop_id"},
                                             {MapBuildConfig::LAB, "lab_id"}};
    for (const auto& [type, id] : save.builds)
        user->set(keys.at(type), id);
    root->set("user", user);
    const auto units = engine::makeRef<Array>();
    for (std::size_t i = 0; i < save.soldiers.size(); ++i) {
        const auto unit = engine::makeRef<Dictionary>();
        unit->set("id", save.soldiers[i]);
        // The index serves as the post, which gives each soldier a place of its own.
        unit->set("post_id", static_cast<int>(i));
        units->add(unit);
    }
    root->set("units", units);
    const auto jobs = engine::makeRef<Array>();
    for (const Job& job : save.jobs) {
        const auto entry = engine::makeRef<Dictionary>();
        entry->set("type", job.type);
        entry->set("unit_id", job.unit);
        entry->set("build_type", job.buildType);
        entry->set("coins", job.coins);
        entry->set("delay", job.delay);
        entry->set("start_time", std::to_string(job.start));
        // The key is written only for a cancelled job; a running one has no "close" at all.
        if (job.close)
            entry->set("close", true);
        jobs->add(entry);
    }
    root->set("trainings", jobs);
    const auto powers = engine::makeRef<Array>();
    for (const auto& [type, held] : save.powers) {
        const auto entry = engine::makeRef<Dictionary>();
        entry->set("id", held.first);
        entry->set("count", held.second);
        entry->set("type", type);
        powers->add(entry);
    }
    root->set("powers", powers);
    return ProfileSnapshot::from(root);
}

// What the shipped catalogue asks and gives.
struct Prices {
    int kind = 0;      // the first unit kind
    int training = 0;  // its training price
    int upgrade = 0;   // barracks level 2
    int power = 0;     // the first power in the shop
    int powerType = 0;
    int powerId = 0;
    int mineHour = 0;  // what the first mine level holds after an hour
    int mineExp = 0;
    int upperMineHour = 0;  // the same for the second level, and its price
    int upperMineExp = 0;
    int mineUpgrade = 0;
    int packGold = 0;  // the first gold pack: its gold and its price in diamonds
    int packDiamonds = 0;
};

// Reads the amounts through the game's own catalogue classes, so a changed price in the shipped
// data moves the expected sums with it. Call it after SetUp. The front() calls need at least one
// unit and one shop power in the catalogue.
Prices shippedPrices() {
    Prices prices;
    GameManager* game = GameManager::getInstance();
    const UnitInfo& unit = *game->getAllUnits().front();
    prices.kind = unit.getId();
    prices.training = engine::truncatedInt(unit.getTrainingPrice());
    // Level 2 is the one to price because a default save holds the barracks at level 1.
    prices.upgrade = game->getBarrackById(2)->getCost();
    const Power& power = *PowersManager::getInstance()->getShopPowers().front();
    prices.power = engine::truncatedInt(power.price);
    prices.powerType = power.getPowerType();
    prices.powerId = power.getId();
    const Mine& mine = *game->getMineById(1);
    // Uses the game's own sum for a mine that started 3600 seconds before kNow, the same span the
    // mine cases put into the save before.
    prices.mineHour = MineBuildController::collectableCoins(mine, kNow - 3600, kNow);
    prices.mineExp = mine.getExperience();
    const Mine& upper = *game->getMineById(2);
    prices.upperMineHour = MineBuildController::collectableCoins(upper, kNow - 3600, kNow);
    prices.upperMineExp = upper.getExperience();
    prices.mineUpgrade = upper.getCost();
    for (const auto& item : game->getPurchaseItems()) {
        // packGold still being 0 marks that no pack was taken yet; later packs are passed over, so
        // gold and price come from the same item.
        if (item->getType() == PurchaseItem::GOLD_FOR_DIAMONDS && prices.packGold == 0) {
            prices.packGold = item->getCount();
            prices.packDiamonds = engine::truncatedInt(item->price);
        }
    }
    return prices;
}

// One change and the verdict expected of it. The name becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores. The battle is empty unless the change
// settles one.
struct Case {
    const char* name;
    std::function<void(Save& before, Save& after, const Prices& p)> change;
    std::optional<SpendLedger::SettledBattle> battle;
    bool balances;
};

// Its name, in ctest's line.
inline void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class SpendLedgerTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        engine::Files::instance().setResourceFolders({std::string(SV_RESOURCE_DIR) + "/"});
    }
    // Drops the singletons so that the next case loads its catalogue afresh instead of using
    // objects left by this one, and then takes the resource folder back.
    void TearDown() override {
        PowersManager::DeleteInstance();
        GameManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders({});
    }
};

// A case that should not balance must fail for the right reason, so the fault's invariant is
// compared word for word; rewording it in the ledger breaks these tests. Reading fault->detail in
// the first branch is fine, as gtest evaluates the message only when the expectation fails, which
// is when there is a fault. ASSERT_TRUE guards the second branch.
TEST_P(SpendLedgerTest, BalancesOnlyWhenEveryChangeIsPaidOrEarned) {
    const Prices prices = shippedPrices();
    Save before, after;
    GetParam().change(before, after, prices);
    const ProfileSnapshot was = snapshot(before);
    const ProfileSnapshot is = snapshot(after);
    const std::optional<Fault> fault = SpendLedger(was, is, kNow, GetParam().battle).check();
    if (GetParam().balances) {
        EXPECT_FALSE(fault) << fault->detail;
    } else {
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->invariant, "every spend takes exactly its price, once") << fault->detail;
    }
}

// A soldier's job with the price left to the caller, so that a case can record a wrong one; the
// delay stays at 60 seconds.
Job unitJob(const Prices& p, int coins) {
    return {0, p.kind, MapBuildConfig::BARRACKS, coins};
}

// The barracks' step to level 2, lasting 600 seconds, a length the instant-finish case counts on.
Job barracksUpgrade(const Prices& p) {
    return {1, 0, MapBuildConfig::BARRACKS, p.upgrade, 600};
}

// Both saves start equal, so what a lambda touches is the whole difference the ledger sees. A case
// that sets something up in the save before must also write in the save after whatever should
// remain.
INSTANTIATE_TEST_SUITE_P(Changes, SpendLedgerTest,
                         ::testing::Values(Case{"ASoldierOrderedAtItsPrice",
                                                [](Save&, Save& after, const Prices& p) {
                                                    after.jobs.push_back(unitJob(p, p.training));
                                                    after.coins -= p.training;
                                                },
                                                std::nullopt, true},
                                           Case{"ASoldierChargedTwice",
                                                [](Save&, Save& after, const Prices& p) {
                                                    after.jobs.push_back(unitJob(p, p.training));
                                                    // One new job explains one price; the second has
                                                    // nothing to stand for.
                                                    after.coins -= 2 * p.training;
                                                },
                                                std::nullopt, false},
                                           Case{"ASoldierOrderedForNothing",
                                                [](Save&, Save& after, const Prices& p) {
                                                    // The job claims its price, yet the gold stays at
                                                    // 1000.
                                                    after.jobs.push_back(unitJob(p, p.training));
                                                },
                                                std::nullopt, false},
                                           Case{"AnOrderThatRecordsAnotherPrice",
                                                [](Save&, Save& after, const Prices& p) {
                                                    after.jobs.push_back(
                                                        unitJob(p, p.training + 1));
                                                    // The gold taken is right, but the job says one coin
                                                    // more, so a correct balance alone is not enough.
                                                    after.coins -= p.training;
                                                },
                                                std::nullopt, false},
                                           Case{"TheHeadOfTheQueueTrainedAndTheNextOrdered",
                                                [](Save& before, Save& after, const Prices& p) {
                                                    before.jobs = {unitJob(p, p.training),
                                                                   unitJob(p, p.training)};
                                                    // Started 100 seconds ago with 60 to run, the head
                                                    // ended 40 seconds before kNow and may leave the
                                                    // queue as a soldier.
                                                    before.jobs[0].start = kNow - 100;
                                                    // The queue is as long as before, yet one order is
                                                    // new: the old second job moved to the head and
                                                    // another came in behind it. The soldier accounts
                                                    // for the one that left, so exactly one price is
                                                    // due.
                                                    after.jobs = {unitJob(p, p.training),
                                                                  unitJob(p, p.training)};
                                                    after.soldiers = {p.kind};
                                                    after.coins -= p.training;
                                                },
                                                std::nullopt, true},
                                           Case{"AnUpgradeStarted",
                                                [](Save&, Save& after, const Prices& p) {
                                                    after.jobs.push_back(barracksUpgrade(p));
                                                    after.coins -= p.upgrade;
                                                },
                                                std::nullopt, true},
                                           Case{"AnUpgradeCancelledForFourFifths",
                                                [](Save& before, Save& after, const Prices& p) {
                                                    before.jobs.push_back(barracksUpgrade(p));
                                                    after.jobs.push_back(barracksUpgrade(p));
                                                    after.jobs.back().close = true;
                                                    // The fee is a fifth in whole coins, rounded down,
                                                    // and the rest comes back: 300 gives 300 - 60 = 240,
                                                    // and 301 gives 301 - 60 = 241, where 301 * 4 / 5
                                                    // would give 240. Keep this form of the sum.
                                                    after.coins += p.upgrade - p.upgrade / 5;
                                                },
                                                std::nullopt, true},
                                           Case{"AnUpgradeCancelledForNothing",
                                                [](Save& before, Save&, const Prices& p) {
                                                    // The job is gone from the save after, with no
                                                    // refund and no new level. It started at kNow with
                                                    // 600 seconds to go, so it cannot have ended by
                                                    // itself.
                                                    before.jobs.push_back(barracksUpgrade(p));
                                                },
                                                std::nullopt, false},
                                           Case{"AnUpgradeFinishedAtOnceForADiamondEachTwoMinutes",
                                                [](Save& before, Save& after, const Prices& p) {
                                                    before.jobs.push_back(barracksUpgrade(p));
                                                    after.builds[MapBuildConfig::BARRACKS] = 2;
                                                    // 600 / 120 = 5, which leaves 5 of the default 10
                                                    // diamonds.
                                                    after.diamonds -= 5;  // 600 s
                                                },
                                                std::nullopt, true},
                                           Case{"ATrainingFinishedAtOnceForTwoDiamondsInsteadOfOne",
                                                [](Save& before, Save& after, const Prices& p) {
                                                    before.jobs.push_back(unitJob(p, p.training));
                                                    after.soldiers = {p.kind};
                                                    // The soldier is there and the job is gone, as they
                                                    // should be; only the second diamond is too much,
                                                    // since 60 seconds fall within the first two
                                                    // minutes.
                                                    after.diamonds -= 2;  // 60 s cost one
                                                },
                                                std::nullopt, false},
                                           Case{"APowerBought",
                                                [](Save&, Save& after, const Prices& p) {
                                                    // The power is absent before and held once after, so
                                                    // the count's rise by one is what the gold pays for.
                                                    after.powers[p.powerType] = {p.powerId, 1};
                                                    after.coins -= p.power;
                                                },
                                                std::nullopt, true},
                                           Case{"TheMineEmptiedAfterAnHour",
                                                [](Save& before, Save& after, const Prices& p) {
                                                    before.mineStart = kNow - 3600;
                                                    // The save after keeps its default start of kNow,
                                                    // which shows the mine as emptied. Gold and
                                                    // experience have to rise together.
                                                    after.coins += p.mineHour;
                                                    after.exp += p.mineExp;
                                                },
                                                std::nullopt, true},
                                           Case{"TheMineEmptiedJustAfterItsUpgradeEnded",
                                                [](Save& before, Save& after, const Prices& p) {
                                                    before.mineStart = kNow - 3600;
                                                    // Started 601 seconds ago for 600, the upgrade ended
                                                    // one second before kNow, though the save before
                                                    // still lists it and still has level 1.
                                                    before.jobs.push_back(
                                                        {1, 0, MapBuildConfig::MINE, p.mineUpgrade,
                                                         600, kNow - 601});
                                                    after.builds[MapBuildConfig::MINE] = 2;
                                                    // The whole hour is paid at the second level's rate,
                                                    // although the mine reached that level only a second
                                                    // ago: the level at the moment of collecting
                                                    // decides.
                                                    after.coins += p.upperMineHour;
                                                    after.exp += p.upperMineExp;
                                                },
                                                std::nullopt, true},
                                           Case{"GoldBoughtWithDiamonds",
                                                [](Save& before, Save& after, const Prices& p) {
                                                    // Both sides are raised alike, so the larger stock
                                                    // is no change in itself and leaves room for a pack
                                                    // that costs more than the default 10 diamonds.
                                                    before.diamonds = after.diamonds = 100;
                                                    after.coins += p.packGold;
                                                    after.diamonds -= p.packDiamonds;
                                                },
                                                std::nullopt, true},
                                           Case{"GoldFromNowhere",
                                                [](Save&, Save& after, const Prices&) {
                                                    // No job, mine, pack or battle goes with the gold,
                                                    // so the ledger must object.
                                                    after.coins += 1000;
                                                },
                                                std::nullopt, false},
                                           Case{"AWinPaysItsRewardAndTakesTheCostTwice",
                                                [](Save&, Save& after, const Prices&) {
                                                    // 250 - 2 * 60 = 130, so the gold goes from 1000 to
                                                    // 1130. The settled battle below carries the cost
                                                    // 60, the reward 250 and the experience 10 that
                                                    // explain it.
                                                    after.coins += 250 - 2 * 60;
                                                    after.exp += 10;
                                                },
                                                SpendLedger::SettledBattle{60, 250, 10, true},
                                                true},
                                           Case{"ALossTakesNoMoreThanTheGoldHeld",
                                                [](Save& before, Save& after, const Prices&) {
                                                    // With 30 gold held and a cost of 60, the loss stops
                                                    // at zero instead of going into debt. The reward and
                                                    // experience named in the battle are not paid, as
                                                    // its last value is false.
                                                    before.coins = 30;
                                                    after.coins = 0;
                                                },
                                                SpendLedger::SettledBattle{60, 250, 10, false},
                                                true},
                                           Case{"AWinChargedOnce",
                                                [](Save&, Save& after, const Prices&) {
                                                    // 250 - 60 = 190 leaves 60 gold more than the two
                                                    // charges allow. The experience is right, so the
                                                    // gold alone must raise the fault.
                                                    after.coins += 250 - 60;
                                                    after.exp += 10;
                                                },
                                                SpendLedger::SettledBattle{60, 250, 10, true},
                                                false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Names each test after its case instead of its index, so a single
                             // case can be picked with a filter.
                             return info.param.name;
                         });

}  // namespace
