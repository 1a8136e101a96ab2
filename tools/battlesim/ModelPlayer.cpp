/*
 * Plays the base between battles by reading the shared profile and the running jobs, then acting
 * through the game's own building, shop and laboratory classes. A visit runs through tendBase,
 * where one running sum of gold to keep back links the steps: each later purchase sees the coins
 * less that sum. What the army lacks is found by comparing the doctrine's wanted kinds with the
 * soldiers owned and queued. Arranging works by trial: each candidate is really put on the
 * profile's grid, because the forecast reads the army from there.
 */
#include "ModelPlayer.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "Doctrine.h"
#include "StageOdds.h"
#include "buildings/BarracksModal.h"
#include "buildings/BuildingUpgrade.h"
#include "buildings/LabModel.h"
#include "buildings/MineBuildController.h"
#include "buildings/ShopModel.h"
#include "catalogue/Barrack.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Mine.h"
#include "catalogue/Rally.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Clock.h"
#include "profile/ProfileManager.h"
#include "profile/TrainingManager.h"

namespace {

ProfileManager* profile() {
    return ProfileManager::getInstance();
}

// A building job of the kind runs: its window stays shut until it ends.
bool isUpgrading(int buildType) {
    // Closed jobs are passed over, so a job still listed after its end does not block the
    // building.
    const auto& jobs = TrainingManager::getInstance()->getBuildTrainings();
    return std::any_of(jobs.begin(), jobs.end(), [buildType](const auto& job) {
        return !job->isClose() && job->getBuildType() == buildType;
    });
}

// Copies the cells themselves rather than their pointers, so the snapshot does not change when the
// grid is cleared and filled again.
std::vector<Profile::ProfileUnitGrid> gridNow() {
    std::vector<Profile::ProfileUnitGrid> cells;
    for (const auto& cell : profile()->getGrid())
        cells.push_back(*cell);
    return cells;
}

// Order counts: the same soldiers in the same cells but listed differently are not the same grid,
// since the battle takes them in list order.
bool sameGrid(const std::vector<Profile::ProfileUnitGrid>& a,
              const std::vector<Profile::ProfileUnitGrid>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.unitId == y.unitId && x.postUnitId == y.postUnitId && x.x == y.x && x.y == y.y;
    });
}

const Rally* rally() {
    return static_cast<const Rally*>(BuildingUpgrade::currentLevel(MapBuildConfig::RALLY));
}

// Without a rally point the count is 0, so no kinds are wanted and no soldier is ordered.
int cellCount() {
    const Rally* level = rally();
    return level ? level->getGridX() * level->getGridY() : 0;
}

// The unit kinds of the soldiers owned and of the trainings queued.
std::vector<const UnitInfo*> armyKinds() {
    // Queued soldiers count as well as those owned; otherwise every visit during a training would
    // order the same soldiers again. Ids the catalogue does not know are dropped.
    GameManager* catalogue = GameManager::getInstance();
    std::vector<const UnitInfo*> kinds;
    for (const auto& unit : profile()->getUnits()) {
        if (const UnitInfo* kind = catalogue->getUnitById(unit->id))
            kinds.push_back(kind);
    }
    for (const auto& job : TrainingManager::getInstance()->getUnitTrainings()) {
        const UnitInfo* kind = catalogue->getUnitById(job->getUnitId());
        if (!job->isClose() && kind)
            kinds.push_back(kind);
    }
    return kinds;
}

// The kinds the doctrine wants on the grid's cells, with what the barracks offers now.
std::vector<const UnitInfo*> wantedKinds() {
    // One entry per cell in cell order, so a kind appears as often as it is wanted. If the
    // barracks offers nothing, the list is empty.
    BarracksModal barracks;
    const std::vector<UnitInfo*> trainable = barracks.getUnits();
    std::vector<const UnitInfo*> wanted;
    for (const Doctrine::Role role : Doctrine::rolesFor(cellCount())) {
        if (const UnitInfo* kind = Doctrine::kindFor(role, trainable))
            wanted.push_back(kind);
    }
    return wanted;
}

}  // namespace

void ModelPlayer::tendBase(const Visit& visit) {
    // This comes first because the steps below read the soldiers, levels and jobs that it may
    // change.
    TrainingManager::getInstance()->update();
    if (const auto* mine =
            static_cast<const Mine*>(BuildingUpgrade::currentLevel(MapBuildConfig::MINE))) {
        const int64_t start = profile()->getMineStartTime();
        // The coins are collected while the argument of tell() is evaluated, so this happens even
        // when no teller is set.
        if (MineBuildController::dueCoins(*mine, start, engine::clock().wallSeconds()) >= 1)
            tell(CampaignAction::COLLECT, 0, 0, MineBuildController::collectDue(*mine, start));
    }
    // From here on `kept` is the gold that later purchases may not touch. It starts at the
    // training reserve and only grows.
    int kept = visit.leaving ? 0 : reserve();
    // On a closing visit, soldiers are held back only if the barracks' upgrade is open and
    // affordable now. Otherwise an empty queue would gain nothing, and they are ordered as usual.
    if (!visit.closing || !canUpgrade(MapBuildConfig::BARRACKS, kept))
        orderSoldiers();
    buyPowers(kept);
    // The army's buildings first: an upgrade that must wait for its moment keeps its gold from
    // the ones after it.
    for (const int kind : {MapBuildConfig::RALLY, MapBuildConfig::BARRACKS, MapBuildConfig::LAB,
                           MapBuildConfig::MINE, MapBuildConfig::SHOP}) {
        // A building at its last level, still locked or already upgrading keeps no gold from the
        // others.
        const UpgradeBuildModel* next = BuildingUpgrade::nextLevel(kind);
        if (!next || !BuildingUpgrade::isUnlocked(*next) || isUpgrading(kind))
            continue;
        const bool shutsWindow = kind != MapBuildConfig::MINE;
        // With 1000 coins and 300 kept, a rally upgrade at 900 is out of reach, as only 700 are
        // free. `kept` becomes 1200, so a barracks upgrade at 400 must wait too, instead of eating
        // the savings.
        if (!canUpgrade(kind, kept) || (shutsWindow && next->getUpgradeTime() > visit.blockingFor))
            kept += next->getCost();
        else
            upgrade(kind, kept);
    }
    buyImprovements(kept);
}

void ModelPlayer::orderSoldiers() {
    const auto* barrack =
        static_cast<const Barrack*>(BuildingUpgrade::currentLevel(MapBuildConfig::BARRACKS));
    if (!barrack || isUpgrading(MapBuildConfig::BARRACKS))
        return;
    // The wanted kinds the army already has, by role, are crossed off; the rest are ordered.
    std::vector<Doctrine::Role> had;
    for (const UnitInfo* kind : armyKinds())
        had.push_back(Doctrine::roleOf(*kind));
    // Soldiers in training already take up a cell here, so orders cannot exceed the room left on
    // the grid.
    int free = cellCount() - static_cast<int>(had.size());
    for (const UnitInfo* kind : wantedKinds()) {
        // Matching goes by role, not by kind: an older, cheaper rifleman still fills a rifle's
        // place and is not replaced by a dearer one. Each match is erased, so one soldier covers
        // one wanted place only.
        const auto found = std::find(had.begin(), had.end(), Doctrine::roleOf(*kind));
        if (found != had.end()) {
            had.erase(found);
            continue;
        }
        // The room is tested first because order() places the order. The first refusal ends the
        // round, so no later kind is ordered ahead of the one refused.
        if (free <= 0 ||
            BarracksModal::order(*kind, *barrack) != BarracksModal::OrderResult::QUEUED)
            return;
        tell(CampaignAction::TRAIN, kind->getId());
        --free;
    }
}

int ModelPlayer::reserve() const {
    float gold = 0;
    // Eight wanted soldiers at 50 gold each make 400, so 200 is kept back. A fraction is cut off.
    for (const UnitInfo* kind : wantedKinds())
        gold += kind->getTrainingPrice();
    return static_cast<int>(gold / 2);
}

void ModelPlayer::buyPowers(int reserve) {
    if (isUpgrading(MapBuildConfig::SHOP))
        return;
    ShopModel shop;
    shop.update();
    for (const auto& offer : shop.getStoreItems()) {
        // Powers already held are skipped, so the stock is not built up. The coins are read afresh
        // for each offer, so every purchase lowers what the next may cost.
        if (offer->getType() != ShopItemModel::POWER || offer->getLock() || offer->getCount() > 0 ||
            offer->getPrice() > static_cast<float>(profile()->getCoins() - reserve))
            continue;
        if (shop.buyItem(*offer) == ShopModel::BuyResult::BOUGHT)
            tell(CampaignAction::BUY_POWER, offer->getId());
    }
}

void ModelPlayer::buyImprovements(int reserve) {
    if (isUpgrading(MapBuildConfig::LAB))
        return;
    LabModel lab;
    lab.update();
    // The cheapest first; each purchase changes what is offered, so the list is read again.
    for (bool bought = true; bought;) {
        // The loop ends when nothing is offered, the cheapest item costs more than the free coins,
        // or the purchase is refused. Without this reset a refusal would repeat forever.
        bought = false;
        const LabItemModel* cheapest = nullptr;
        for (const auto& item : lab.getItems()) {
            if (!cheapest || item->getPrice() < cheapest->getPrice())
                cheapest = item.get();
        }
        if (cheapest &&
            cheapest->getPrice() <= static_cast<float>(profile()->getCoins() - reserve)) {
            bought = lab.buyItem(*cheapest);
            // `cheapest` points into the laboratory's list, so its ids are read before the update
            // below refreshes that list.
            if (bought)
                tell(CampaignAction::IMPROVE, cheapest->getId(), cheapest->getUpperId());
            lab.update();
        }
    }
}

bool ModelPlayer::canUpgrade(int buildType, int reserve) const {
    const UpgradeBuildModel* next = BuildingUpgrade::nextLevel(buildType);
    // `next` is tested first: it is null when no further level exists, and the later terms
    // dereference it.
    return next && BuildingUpgrade::isUnlocked(*next) &&
           profile()->getCoins() - reserve >= next->getCost() && !isUpgrading(buildType);
}

void ModelPlayer::upgrade(int buildType, int reserve) {
    // The barracks' menu shows its queue's bar while soldiers train, so it upgrades when idle.
    if (TrainingManager::getInstance()->getTrainingByBuildType(buildType) ||
        !canUpgrade(buildType, reserve))
        return;
    const UpgradeBuildModel* next = BuildingUpgrade::nextLevel(buildType);
    // The upgrade is reported only once it has really started; any other result leaves no action
    // behind.
    if (BuildingUpgrade::startTimed(buildType, *next, nullptr) == BuildingUpgrade::Result::DONE)
        tell(CampaignAction::UPGRADE, buildType, next->getId());
}

bool ModelPlayer::isTraining() const {
    const auto& queue = TrainingManager::getInstance()->getUnitTrainings();
    return std::any_of(queue.begin(), queue.end(), [](const auto& job) { return !job->isClose(); });
}

bool ModelPlayer::isArmyReady() const {
    // A short army counts as ready when nothing is queued. Otherwise a player without the gold to
    // train would wait for soldiers who never come.
    return static_cast<int>(profile()->getUnits().size()) >= cellCount() || !isTraining();
}

void ModelPlayer::arrangeFor(const std::string& stage) {
    if (isUpgrading(MapBuildConfig::RALLY))
        return;
    GameManager* catalogue = GameManager::getInstance();
    std::vector<Profile::ProfileUnit> soldiers;
    std::vector<Doctrine::Role> roles;
    for (const auto& unit : profile()->getUnits()) {
        const UnitInfo* kind = catalogue->getUnitById(unit->id);
        // Soldiers beyond the number of cells stay off the grid. `soldiers` and `roles` grow
        // together, so one index means the same soldier in both and in each arrangement.
        if (!kind || static_cast<int>(soldiers.size()) >= cellCount())
            continue;
        soldiers.push_back(*unit);
        roles.push_back(Doctrine::roleOf(*kind));
    }
    // The soldiers are dropped on the grid cell by cell, from the front column down: the grid
    // lists them in that order, which is the order the battle takes them in, so the same
    // arrangement always makes the same army, whatever order the soldiers came in.
    const auto stand = [&](const std::vector<Doctrine::Cell>& cells) {
        std::vector<std::size_t> order(soldiers.size());
        std::iota(order.begin(), order.end(), 0);
        // The column is negated to put the highest, the front, first: with three columns, (2, 0)
        // comes before (2, 1), and both before (1, 0).
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::make_pair(-cells[a].first, cells[a].second) <
                   std::make_pair(-cells[b].first, cells[b].second);
        });
        profile()->clearGrid();
        for (const std::size_t i : order)
            profile()->addGridItem(soldiers[i].id, soldiers[i].postId, cells[i].first,
                                   cells[i].second);
    };
    const auto arrangements = Doctrine::arrangements(roles, columns(), rows());
    const std::vector<Doctrine::Cell>* best = nullptr;
    double bestChance = -1;
    for (const auto& cells : arrangements) {
        // The forecast reads the profile's grid, so a candidate has to stand there before it can
        // be judged. After the loop the grid holds the last one tried, which is why the best is
        // stood again below.
        stand(cells);
        const double chance = forecast(stage).winRate;
        // Starting from -1 lets even a chance of 0 be chosen, and the strict comparison keeps the
        // earlier arrangement on a tie.
        if (chance > bestChance) {
            bestChance = chance;
            best = &cells;
        }
    }
    if (!best)
        return;
    const std::vector<Profile::ProfileUnitGrid> before = gridNow();
    stand(*best);
    if (tell_ && !sameGrid(gridNow(), before)) {
        CampaignAction arranged;
        arranged.kind = CampaignAction::ARRANGE;
        arranged.grid = gridNow();
        tell_(std::move(arranged));
    }
}

void ModelPlayer::tell(CampaignAction::Kind kind, int id, int to, int amount) const {
    if (!tell_)
        return;
    CampaignAction action;
    action.kind = kind;
    action.id = id;
    action.to = to;
    action.amount = amount;
    tell_(std::move(action));
}

Odds ModelPlayer::forecast(const std::string& stage) {
    // The reference is held in a local so that the dictionary lives until the forecast returns.
    const engine::RefPtr<engine::Dictionary> grid = army();
    return odds_.forecast(stage, *grid, columns(), rows());
}

engine::RefPtr<engine::Dictionary> ModelPlayer::army() const {
    return profile()->getArmyConfig();
}

int ModelPlayer::columns() const {
    return rally() ? rally()->getGridX() : 0;
}

int ModelPlayer::rows() const {
    return rally() ? rally()->getGridY() : 0;
}

double ModelPlayer::trainingPricePerSoldier() const {
    // Averages over the wanted places, so a kind wanted often weighs more: three at 40 and one at
    // 80 give 200 / 4 = 50. With nothing wanted the answer is 0, which avoids dividing by zero.
    const std::vector<const UnitInfo*> kinds = wantedKinds();
    if (kinds.empty())
        return 0;
    double gold = 0;
    for (const UnitInfo* kind : kinds)
        gold += kind->getTrainingPrice();
    return gold / static_cast<double>(kinds.size());
}
