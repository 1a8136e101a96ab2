/*
 * Explains the change between two profile snapshots as a list of entries, each with the gold,
 * diamonds and experience it should have moved, then tests that they add up to what the profile
 * holds. check() runs the steps in a fixed order, since the later ones work from what the earlier
 * ones left behind: the renamed kinds serve the training jobs, and the mine and the store packs
 * are recognised by the amounts still unexplained. The entries only accumulate, so a ledger is
 * good for one call of check(). The first mismatch comes back as a fault whose text lists the
 * entries.
 */
#include "robot/SpendLedger.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "buildings/MineBuildController.h"
#include "catalogue/Barrack.h"
#include "catalogue/Experience.h"
#include "catalogue/GameManager.h"
#include "catalogue/Lab.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Mine.h"
#include "catalogue/Power.h"
#include "catalogue/PowersManager.h"
#include "catalogue/PurchaseItem.h"
#include "catalogue/Rally.h"
#include "catalogue/Shop.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Numbers.h"

namespace {

// Held as a long long so that sums can pass the int's range before they are compared with it or
// cut to it.
constexpr long long kMostInt = std::numeric_limits<int>::max();

// The catalogue's level `id` of a building kind, or null.
const UpgradeBuildModel* buildingLevel(int type, int id) {
    GameManager* game = GameManager::getInstance();
    // Callers take null as a price of 0, so a kind missing here would have its upgrades expected
    // to be free.
    switch (type) {
        case MapBuildConfig::BARRACKS:
            return game->getBarrackById(id);
        case MapBuildConfig::RALLY:
            return game->getRallyById(id);
        case MapBuildConfig::MINE:
            return game->getMineById(id);
        case MapBuildConfig::SHOP:
            return game->getShopById(id);
        case MapBuildConfig::LAB:
            return game->getLabById(id);
        default:
            return nullptr;
    }
}

// A building absent from the profile counts as level 0, so its next level is 1.
int buildId(const ProfileSnapshot& profile, int type) {
    const auto found = profile.buildIds.find(type);
    return found == profile.buildIds.end() ? 0 : found->second;
}

// The price is cut to a whole number, the form in which it is compared with the gold a job
// records.
int trainingPrice(int kind) {
    const UnitInfo* unit = GameManager::getInstance()->getUnitById(kind);
    return unit ? engine::truncatedInt(unit->getTrainingPrice()) : 0;
}

// Gold added as the profile adds it: held at the int's bounds.
long long bounded(long long value) {
    // The type is spelt out because the two bounds have different types and clamp could not deduce
    // a common one.
    return std::clamp<long long>(value, std::numeric_limits<int>::min(), kMostInt);
}

// The experience gathered since level 1, by the table's thresholds.
long long totalExp(const std::vector<std::unique_ptr<Experience>>& table, int level,
                   long long exp) {
    // Makes experience comparable across a level-up. With counts of 100 for level 1 and 150 for
    // level 2, 20 points at level 3 make 20 + 100 + 150 = 270.
    long long total = exp;
    for (const auto& entry : table) {
        if (entry->getLevel() < level)
            total += entry->getCount();
    }
    return total;
}

std::string kindName(int kind) {
    const UnitInfo* unit = GameManager::getInstance()->getUnitById(kind);
    return unit ? unit->getName() : "kind " + std::to_string(kind);
}

}  // namespace

SpendLedger::SpendLedger(const ProfileSnapshot& before, const ProfileSnapshot& after, int64_t now,
                         std::optional<SettledBattle> battle)
    : before_(before), after_(after), now_(now), battle_(battle) {}

// Amounts are signed from the player's side: a price is passed as negative, a refund or reward as
// positive.
void SpendLedger::note(std::string what, long long gold, long long diamonds, long long exp) {
    entries_.push_back({std::move(what), gold, diamonds, exp});
}

std::string SpendLedger::entries() const {
    if (entries_.empty())
        return "nothing bought, refunded or earned";
    std::string list;
    for (const Entry& entry : entries_)
        list += (list.empty() ? "" : "; ") + entry.what;
    return list;
}

// The laboratory improves a kind in place: each buyable entry of the old kind becomes the new.
void SpendLedger::renamedKinds() {
    // Entries are compared by position, so this relies on the list keeping its order; those beyond
    // the shorter list are ignored.
    const std::size_t both = std::min(before_.buyableKinds.size(), after_.buyableKinds.size());
    for (std::size_t i = 0; i < both; ++i) {
        const int from = before_.buyableKinds[i];
        const int to = after_.buyableKinds[i];
        if (from == to)
            continue;
        // Kept for unitJobs() and unitJobsOfKind(), which must see old jobs and soldiers under
        // their new kind. Without it an improvement would look like jobs cancelled and ordered
        // again.
        renames_.push_back({from, to});
        // The price charged is that of the kind it turns into, not that of the old one.
        const UnitInfo* upper = GameManager::getInstance()->getUnitById(to);
        note("laboratory: " + kindName(from) + " improved",
             -(upper ? engine::truncatedInt(upper->price) : 0));
    }
}

void SpendLedger::unitJobs() {
    auto renamed = [this](int kind) {
        for (const auto& [from, to] : renames_) {
            if (kind == from)
                return to;
        }
        return kind;
    };
    std::map<int, std::vector<Training>> before, after;
    // Each job is copied because its kind is rewritten; the snapshot keeps the old one.
    for (Training job : before_.unitJobs) {
        job.setUnitId(renamed(job.getUnitId()));
        before[job.getUnitId()].push_back(job);
    }
    for (const Training& job : after_.unitJobs)
        after[job.getUnitId()].push_back(job);
    // Kinds come from both sides: one whose jobs have all left is only in the first map, one
    // ordered for the first time only in the second.
    std::set<int> kinds;
    for (const auto& [kind, jobs] : before)
        kinds.insert(kind);
    for (const auto& [kind, jobs] : after)
        kinds.insert(kind);
    for (int kind : kinds)
        unitJobsOfKind(kind, before[kind], after[kind]);

    // Only the job at the head of the queue can be finished at once for diamonds.
    if (before_.unitJobs.empty())
        return;
    const Training& head = before_.unitJobs.front();
    // A cancelled job, or one with no time left, has nothing to finish for diamonds.
    if (head.isClose() || head.getDelay() <= 0)
        return;
    // Jobs carry over from one snapshot to the other without a shared id here, so the gold paid
    // and the start time identify them.
    const bool stillThere = !after_.unitJobs.empty() &&
                            after_.unitJobs.front().getCoins() == head.getCoins() &&
                            after_.unitJobs.front().getStart() == head.getStart();
    // A job still at the head was finished at once if its remaining time fell to zero. One that is
    // gone must have left before its end time while the number of soldiers grew; without more
    // soldiers it was cancelled.
    const bool finishedNow =
        stillThere ? after_.unitJobs.front().getDelay() <= 0
                   : now_ < head.getEndTime() && after_.soldiers.size() > before_.soldiers.size();
    if (finishedNow) {
        note("training of " + kindName(head.getUnitId()) + " finished at once", 0,
             -head.getInstantFinishCost());
    }
}

// The queue of one kind keeps its order: jobs leave from its front (trained or cancelled),
// new ones join at its back, and a job kept may be marked cancelled or finished at once.
void SpendLedger::unitJobsOfKind(int kind, const std::vector<Training>& before,
                                 const std::vector<Training>& after) {
    // Old soldiers are counted under their new kind, or an improvement would pass for newly
    // trained soldiers.
    int beforeSoldiers = 0;
    for (const ProfileSnapshot::Soldier& soldier : before_.soldiers) {
        int soldierKind = soldier.kind;
        for (const auto& [from, to] : renames_) {
            if (soldierKind == from)
                soldierKind = to;
        }
        beforeSoldiers += soldierKind == kind ? 1 : 0;
    }
    // Fewer soldiers than before, as after losses, counts as none trained.
    const int trained = std::max(0, after_.soldiersOfKind(kind) - beforeSoldiers);
    const std::size_t total = before.size();
    // Stays at the total if no split fits: then every old job counts as gone and every new one as
    // freshly ordered.
    std::size_t left = total;  // how many left the front
    // Looks for the smallest number of jobs gone from the front that explains the new queue. Take
    // three open jobs of 50 gold before, three after, and one soldier trained. With none gone the
    // prices match, but no job left to yield the soldier. With one gone, the last two old jobs
    // pair with the first two new ones, and the third new one was ordered.
    for (std::size_t gone = 0; gone <= total; ++gone) {
        const std::size_t kept = total - gone;
        if (kept > after.size())
            continue;
        bool matches = true;
        for (std::size_t i = 0; i < kept && matches; ++i) {
            const Training& was = before[gone + i];
            const Training& is = after[i];
            // A cancelled job cannot become open again, so such a pair rules the split out.
            matches = was.getCoins() == is.getCoins() && (!was.isClose() || is.isClose());
        }
        // Only jobs not yet cancelled can have produced soldiers, so enough of these must be among
        // those gone.
        const auto open = std::count_if(before.begin(), before.begin() + gone,
                                        [](const Training& job) { return !job.isClose(); });
        if (matches && open >= trained) {
            left = gone;
            break;
        }
    }
    // Of the jobs that left and were not cancelled before, the first ones trained soldiers;
    // the rest were cancelled now.
    int toTrain = trained;
    // With two open jobs gone and one soldier trained, the first is taken as trained and the
    // second as cancelled and refunded.
    for (std::size_t i = 0; i < left; ++i) {
        if (before[i].isClose())
            continue;
        if (toTrain-- > 0)
            continue;
        note("training of " + kindName(kind) + " cancelled", before[i].getRefundCoins());
    }
    const std::size_t kept = total - left;
    for (std::size_t i = 0; i < kept; ++i) {
        // Only a job that changes to cancelled between the snapshots is refunded here; one
        // cancelled earlier had its refund then.
        if (!before[left + i].isClose() && after[i].isClose())
            note("training of " + kindName(kind) + " cancelled", before[left + i].getRefundCoins());
    }
    const int price = trainingPrice(kind);
    // Whatever stands behind the kept jobs is new. It is charged at the catalogue's price, not at
    // the gold the job records, so that the two can be compared.
    for (std::size_t i = kept; i < after.size(); ++i) {
        note("training of " + kindName(kind) + " ordered", -price);
        // Only the first wrong price is kept; check() reports it before any balance.
        if (after[i].getCoins() != price && !wrongPrice_) {
            wrongPrice_ = Fault{"every spend takes exactly its price, once",
                                "a training of " + kindName(kind) + " records " +
                                    std::to_string(after[i].getCoins()) +
                                    " gold paid; its price is " + std::to_string(price)};
        }
    }
}

// Pairs old jobs with new ones first. An old job left over has ended or was cancelled, a new one
// left over has just started, and levels gained beyond the ended jobs were bought outright.
void SpendLedger::buildJobs() {
    // Marks new jobs already paired, so that two identical old jobs cannot both claim the same
    // one.
    std::vector<bool> matched(after_.buildJobs.size(), false);
    std::map<int, int> completed;  // build type -> upgrades ended
    for (const Training& was : before_.buildJobs) {
        const int type = was.getBuildType();
        const std::string name = "upgrade of building kind " + std::to_string(type);
        std::size_t found = after_.buildJobs.size();
        for (std::size_t i = 0; i < after_.buildJobs.size(); ++i) {
            const Training& is = after_.buildJobs[i];
            if (!matched[i] && is.getBuildType() == type && is.getStart() == was.getStart() &&
                is.getCoins() == was.getCoins()) {
                found = i;
                break;
            }
        }
        if (found < after_.buildJobs.size()) {
            matched[found] = true;
            const Training& is = after_.buildJobs[found];
            if (!was.isClose() && is.isClose())
                note(name + " cancelled", was.getRefundCoins());
            // The job is still listed but its time ran from some to none, which is taken as a
            // finish for diamonds.
            if (was.getDelay() > 0 && is.getDelay() <= 0)
                note(name + " finished at once", 0, -was.getInstantFinishCost());
            continue;
        }
        if (was.isClose())
            continue;  // refunded when it was cancelled
        // Levels gained and not yet credited to another job of this kind. From level 2 to 3, the
        // first vanished job gives 3 - 2 - 0 = 1 and has ended; a second gives 3 - 2 - 1 = 0 and
        // was cancelled.
        const int raised = buildId(after_, type) - buildId(before_, type) - completed[type];
        if (raised > 0) {
            ++completed[type];
            // A job that ended at its own time costs no diamonds; only one gone before its end
            // time was paid for.
            if (now_ < was.getEndTime())
                note(name + " finished at once", 0, -was.getInstantFinishCost());
        } else {
            note(name + " cancelled", was.getRefundCoins());
        }
    }
    for (std::size_t i = 0; i < after_.buildJobs.size(); ++i) {
        if (matched[i])
            continue;
        const Training& is = after_.buildJobs[i];
        const int type = is.getBuildType();
        // The price is that of the level after the one held before: at level 2 it is the record of
        // level 3, and for a building not yet built that of level 1.
        const UpgradeBuildModel* level = buildingLevel(type, buildId(before_, type) + 1);
        const int cost = level ? level->getCost() : 0;
        note("upgrade of building kind " + std::to_string(type) + " started", -cost);
        if (is.getCoins() != cost && !wrongPrice_) {
            wrongPrice_ = Fault{"every spend takes exactly its price, once",
                                "an upgrade of building kind " + std::to_string(type) +
                                    " records " + std::to_string(is.getCoins()) +
                                    " gold paid; its price is " + std::to_string(cost)};
        }
    }
    // Levels raised with no job ending were bought at once for diamonds.
    for (const auto& [type, id] : after_.buildIds) {
        const int was = buildId(before_, type);
        // Starts above the levels that jobs account for. From level 2 to 4 with one job ended, it
        // starts at 2 + 1 + 1 = 4, so only level 4 is charged in diamonds.
        for (int level = was + 1 + completed[type]; level <= id; ++level) {
            const UpgradeBuildModel* record = buildingLevel(type, level);
            note("building kind " + std::to_string(type) + " raised to level " +
                     std::to_string(level) + " at once",
                 0, -(record ? record->getDiamondsCost() : 0));
        }
    }
}

// The mine pays what its level holds since it was last emptied; an upgrade that ended in
// between may have raised the level before the coin was tapped.
void SpendLedger::mine() {
    if (before_.mineStart <= 0 || after_.mineStart <= before_.mineStart)
        return;  // not emptied (or the clock went back and the mine starts again from now)
    // What the gold entries so far do not account for. If the gold rose by 300 and a training took
    // 100, the mine should have paid 400. This is why the other gold steps run first.
    long long unexplained = after_.coins - before_.coins;
    for (const Entry& entry : entries_)
        unexplained -= entry.gold;
    const Mine* paid = nullptr;
    int amount = 0;
    // The level held now is tried first and stays the choice unless the earlier level yields
    // exactly the unexplained gold. If neither does, the amount stands as computed and the gold
    // balance shows the difference.
    for (const ProfileSnapshot* at : {&after_, &before_}) {
        const auto* level = static_cast<const Mine*>(
            buildingLevel(MapBuildConfig::MINE, buildId(*at, MapBuildConfig::MINE)));
        if (!level)
            continue;
        const int due =
            MineBuildController::collectableCoins(*level, before_.mineStart, after_.mineStart);
        if (!paid || due == unexplained) {
            paid = level;
            amount = due;
        }
    }
    // The experience comes from the same level as the gold, so the choice above decides both.
    if (paid && amount > 0)
        note("mine emptied", amount, 0, paid->getExperience());
}

void SpendLedger::powers() {
    PowersManager* catalogue = PowersManager::getInstance();
    // The laboratory improves a power in place: its entry keeps its type and takes a new id.
    const std::size_t both = std::min(before_.powers.size(), after_.powers.size());
    for (std::size_t i = 0; i < both; ++i) {
        const ProfileSnapshot::Power& was = before_.powers[i];
        const ProfileSnapshot::Power& is = after_.powers[i];
        // The same type with another id at the same position is an improvement; a changed type is
        // left alone, as the entries no longer correspond.
        if (was.type == is.type && was.id != is.id) {
            const Power* upper = catalogue->getPowerById(is.id);
            note("laboratory: power " + std::to_string(was.id) + " improved",
                 -(upper ? engine::truncatedInt(upper->price) : 0));
        }
    }
    // A set, because several entries may share a type and each type must be charged once.
    std::set<int> types;
    for (const auto& power : after_.powers)
        types.insert(power.type);
    for (int type : types) {
        const int bought = after_.powerCount(type) - before_.powerCount(type);
        if (bought <= 0)
            continue;  // spent in battle
        // The shop may offer several powers of one type. The first is the fallback, and one whose
        // id the profile holds replaces it, so the price follows the power the player owns.
        const Power* offer = nullptr;
        for (const Power* power : catalogue->getShopPowers()) {
            if (power->getPowerType() != type)
                continue;
            if (!offer)
                offer = power;
            for (const auto& held : after_.powers) {
                if (held.type == type && held.id == power->getId())
                    offer = power;
            }
        }
        const int price = offer ? engine::truncatedInt(offer->price) : 0;
        // Widened before multiplying, so that a large count times the price does not overflow an
        // int.
        note(std::to_string(bought) + " power(s) of type " + std::to_string(type) + " bought",
             -static_cast<long long>(bought) * price);
    }
}

// What is left unexplained may be a pack of the store: gold for diamonds, or diamonds.
void SpendLedger::purchases() {
    // Works from the remainder, so it has to come after the steps that explain gold and diamonds
    // by other means; an amount not yet noted would keep a pack from matching.
    long long gold = after_.coins - before_.coins;
    long long diamonds = after_.diamonds - before_.diamonds;
    for (const Entry& entry : entries_) {
        gold -= entry.gold;
        diamonds -= entry.diamonds;
    }
    // Both sorts of pack move diamonds, so with none left over there is nothing to look for.
    if (diamonds == 0)
        return;
    for (const auto& item : GameManager::getInstance()->getPurchaseItems()) {
        // Both amounts must fit exactly: a pack of 1000 gold for 50 diamonds matches only a
        // remainder of +1000 gold and -50 diamonds.
        const bool goldPack = item->getType() == PurchaseItem::GOLD_FOR_DIAMONDS &&
                              gold == item->getCount() &&
                              diamonds == -engine::truncatedInt(item->price);
        const bool diamondPack =
            item->getType() == PurchaseItem::STORE_DIAMONDS && diamonds == item->getCount();
        if (goldPack || diamondPack) {
            // A diamond pack is noted with no gold, so any gold still unexplained stays visible to
            // the balance. The first pack that fits ends the search.
            note("shop: " + item->getName() + " bought", goldPack ? gold : 0, diamonds);
            return;
        }
    }
}

// The stage's cost is taken (never more than the gold held), and a win adds its reward and
// takes the cost once more, as the battle's rules have it.
void SpendLedger::settled() {
    if (!battle_)
        return;
    // With 30 gold and a cost of 50 this leaves 0, not -20. A balance already below zero is left
    // as it is.
    auto charge = [](long long gold, long long cost) {
        return gold - std::min(cost, std::max(gold, 0LL));
    };
    // The order matters because each charge is limited by the gold held at that moment. With 100
    // gold, a cost of 30 and a reward of 200, a win goes 70, 270, 240 and is noted as +140.
    long long gold = charge(before_.coins, battle_->cost);
    if (battle_->won) {
        gold = bounded(gold + battle_->rewardGold);
        gold = charge(gold, battle_->cost);
    }
    // Notes the difference rather than the cost, since a charge may have taken less than the full
    // cost.
    note(battle_->won ? "battle won" : "battle lost", gold - before_.coins, 0,
         battle_->won ? battle_->rewardExp : 0);
}

// Every level the experience rose through pays its table entry's diamonds.
void SpendLedger::levelsGained() {
    if (after_.level <= before_.level)
        return;
    for (const auto& entry : GameManager::getInstance()->getExpsConfiguration()) {
        // An entry pays when its level is left behind: going from level 2 to 4 pays entries 2 and
        // 3, noted as levels 3 and 4 reached.
        if (entry->getLevel() >= before_.level && entry->getLevel() < after_.level)
            note("level " + std::to_string(entry->getLevel() + 1) + " reached", 0,
                 entry->getDiamonds());
    }
}

// The member pointer picks which amount of each entry is summed, so gold and diamonds share one
// rule.
std::optional<Fault> SpendLedger::balance(const char* name, long long before, long long after,
                                          long long Entry::*field) const {
    long long expected = before;
    for (const Entry& entry : entries_)
        expected += entry.*field;
    // Limited once, after the sum: a gain that would pass the int's maximum is expected to stop
    // there.
    expected = bounded(expected);
    if (expected == after)
        return std::nullopt;
    return Fault{"every spend takes exactly its price, once",
                 std::string(name) + " went from " + std::to_string(before) + " to " +
                     std::to_string(after) + "; what happened (" + entries() + ") makes it " +
                     std::to_string(expected)};
}

std::optional<Fault> SpendLedger::experience() const {
    long long gained = 0;
    for (const Entry& entry : entries_)
        gained += entry.exp;
    // Nothing earned and nothing changed, so the table need not be read.
    if (gained == 0 && before_.exp == after_.exp && before_.level == after_.level)
        return std::nullopt;
    const auto table = GameManager::getInstance()->getExpsConfiguration();
    const long long was = totalExp(table, before_.level, before_.exp);
    const long long is = totalExp(table, after_.level, after_.exp);
    // With a count of 100 for level 1, going from 90 points at level 1 to 20 at level 2 is 120 -
    // 90 = 30 earned. Experience standing at the int's maximum is accepted, as it no longer shows
    // how much was added.
    if (is - was == gained || after_.exp == kMostInt)
        return std::nullopt;
    return Fault{"experience grows by exactly what is earned",
                 "experience went from " + std::to_string(before_.exp) + " at level " +
                     std::to_string(before_.level) + " to " + std::to_string(after_.exp) +
                     " at level " + std::to_string(after_.level) + "; what happened (" + entries() +
                     ") earns " + std::to_string(gained)};
}

std::optional<Fault> SpendLedger::check() {
    // Without both snapshots there is nothing to compare, which is not a fault.
    if (before_.empty() || after_.empty())
        return std::nullopt;
    // Must come first, since the training jobs are matched under the new kinds.
    renamedKinds();
    unitJobs();
    buildJobs();
    powers();
    settled();
    // Follows the steps that note gold, because it picks the mine's level by the gold still
    // unexplained; the store packs then take what the mine leaves.
    mine();
    purchases();
    levelsGained();
    // Reported ahead of the balances because it names the very job at fault, where a balance can
    // only show that the total is off.
    if (wrongPrice_)
        return wrongPrice_;
    if (auto fault = balance("gold", before_.coins, after_.coins, &Entry::gold))
        return fault;
    if (auto fault = balance("diamonds", before_.diamonds, after_.diamonds, &Entry::diamonds))
        return fault;
    return experience();
}
