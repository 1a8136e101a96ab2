#include "Campaign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <random>

#include "CampaignMap.h"
#include "ModelPlayer.h"
#include "battle/BattleSimulator.h"
#include "battle/ProfileBattleHost.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/core/Clock.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/TrainingManager.h"

namespace {

constexpr int64_t kDay = 24 * 3600;
// The sessions of a day are spread evenly over the waking hours.
constexpr int64_t kWaking = 16 * 3600;
// Seconds around each battle: the campaign map, the loading, the deployment, the result.
constexpr int64_t kBattleOverhead = 30;
// The model player attacks a new stage from this forecast on, playing its powers below the
// second.
constexpr double kAttackChance = 0.5;
constexpr double kSafeChance = 0.9;

// Any upgrade time.
constexpr int64_t kAnyTime = std::numeric_limits<int64_t>::max();
// The minutes before a session's end in which the barracks' queue runs dry for its upgrade.
constexpr int64_t kClosingMinutes = 3;

// The seconds a player takes over what he does at the base: a tap on the mine's coin, a window
// opened, a tile or a button tapped and the window closed, the rally grid's soldiers dragged.
int64_t secondsAtTheBase(CampaignAction::Kind kind) {
    switch (kind) {
        case CampaignAction::COLLECT:
            return 2;
        case CampaignAction::ARRANGE:
            return 15;
        case CampaignAction::FIGHT:
        case CampaignAction::WAIT:
            return 0;
        default:
            return 5;
    }
}

constexpr int kBuildTypes[] = {MapBuildConfig::BARRACKS, MapBuildConfig::RALLY,
                               MapBuildConfig::MINE, MapBuildConfig::SHOP, MapBuildConfig::LAB};

ProfileManager* profile() {
    return ProfileManager::getInstance();
}

class Playthrough {
public:
    explicit Playthrough(const CampaignOptions& options)
        : options_(options),
          clock_(options.start),
          installed_(&clock_),
          odds_(options.forecastRuns, options.threads),
          player_(odds_, [this](CampaignAction action) { tell(std::move(action)); }),
          draws_(static_cast<std::mt19937::result_type>(options.seed)) {
        for (const CampaignMap::Stage& stage : map_.getStages()) {
            result_.stages.emplace_back();
            result_.stages.back().path = stage.path;
        }
        for (const int kind : kBuildTypes)
            levels_[kind] = profile()->getProfile()->getBuildId(kind);
        diamonds_ = profile()->getDiamonds();
        result_.sessionsPerDay = options.sessionsPerDay;
        result_.sessionMinutes = options.sessionMinutes;
    }

    CampaignResult play() {
        const int64_t gap = kWaking / std::max(1, options_.sessionsPerDay);
        for (int day = 0; day < options_.maxDays && !finished(); ++day) {
            for (int session = 0; session < options_.sessionsPerDay && !finished(); ++session) {
                const int64_t start = options_.start + day * kDay + session * gap;
                playSession(start, start + options_.sessionMinutes * 60);
            }
        }
        result_.finished = finished();
        const double hours = result_.finished ? lastWinHours() : hoursAt(clock_.wallSeconds());
        result_.days = hours / 24;
        result_.playHours = static_cast<double>(played_) / 3600;
        result_.waitingShare = played_ ? static_cast<double>(waited_) / played_ : 0;
        result_.finalLevel = profile()->getProfile()->getLevel();
        result_.diamondsEarned = profile()->getDiamonds() - diamonds_;
        return result_;
    }

private:
    // A clock installed for the playthrough's life.
    class InstalledClock {
    public:
        explicit InstalledClock(engine::Clock* clock) { engine::setClock(clock); }
        ~InstalledClock() {
            TrainingManager::DeleteInstance();
            ProgressesManager::DeleteInstance();
            ProfileManager::DeleteInstance();
            engine::setClock(nullptr);
        }
    };

    bool finished() const {
        return std::all_of(result_.stages.begin(), result_.stages.end(),
                           [](const StageRecord& stage) { return stage.wonAtHours >= 0; });
    }
    double lastWinHours() const {
        double last = 0;
        for (const StageRecord& stage : result_.stages)
            last = std::max(last, stage.wonAtHours);
        return last;
    }
    double hoursAt(int64_t time) const { return static_cast<double>(time - options_.start) / 3600; }
    double now() const { return hoursAt(clock_.wallSeconds()); }

    // Counts the time the action takes at the base, dates it (unless it is), notes the profile
    // after it and tells it.
    void tell(CampaignAction action) {
        busy_ += secondsAtTheBase(action.kind);
        if (!options_.onAction)
            return;
        if (action.wallSeconds == 0)
            action.wallSeconds = clock_.wallSeconds();
        action.notedAt = clock_.wallSeconds();
        action.coins = profile()->getCoins();
        action.exp = profile()->getProfile()->getExp();
        action.level = profile()->getProfile()->getLevel();
        action.diamonds = profile()->getDiamonds();
        action.soldiers = static_cast<int>(profile()->getUnits().size());
        action.trainings = TrainingManager::getInstance()->getValidUnitTrainingsSize();
        options_.onAction(action);
    }

    void playSession(int64_t start, int64_t end) {
        clock_.setWallSeconds(start);
        while (clock_.wallSeconds() < end && !finished()) {
            ModelPlayer::Visit visit;
            visit.closing = end - clock_.wallSeconds() <= kClosingMinutes * 60;
            // While the next stage is out of reach, the upgrades that shut a window and end
            // within the session start at once: they are what brings it within reach.
            visit.blockingFor = outOfReach_ ? end - clock_.wallSeconds() : 0;
            tendBase(visit);
            if (fightOne())
                continue;
            // Nothing worth fighting: any upgrade, unless soldiers are on their way (the rally
            // grid must take them).
            if (!player_.isTraining()) {
                visit.blockingFor = kAnyTime;
                tendBase(visit);
            }
            wait(nextEvent(end));
            // What the turn's forecasts and windows left to the release pool.
            engine::ReleasePool::current().drain();
        }
        ModelPlayer::Visit leaving;
        leaving.blockingFor = kAnyTime;
        leaving.closing = true;
        leaving.leaving = true;
        tendBase(leaving);
        engine::ReleasePool::current().drain();
        played_ += clock_.wallSeconds() - start;
    }

    // The base's chores, then the time they took.
    void tendBase(const ModelPlayer::Visit& visit) {
        player_.tendBase(visit);
        note();
        spendBusyTime();
    }

    void spendBusyTime() {
        clock_.advanceWall(busy_);
        busy_ = 0;
    }

    // The first stage open and not won yet.
    std::optional<std::size_t> frontier() const {
        for (std::size_t i = 0; i < result_.stages.size(); ++i) {
            if (!map_.isWon(i) && map_.isOpen(i))
                return i;
        }
        return std::nullopt;
    }

    // Attacks the next stage when the forecast gives it even odds; otherwise, or while the next
    // stage is still locked, farms a stage won before when one pays. False when neither.
    bool fightOne() {
        if (!player_.isArmyReady())
            return false;
        const std::optional<std::size_t> next = frontier();
        const std::optional<std::size_t> lastWon = lastWonStage();
        if (!next && !lastWon)
            return false;
        // Arranged for the next stage, or for the farm while no stage is open.
        player_.arrangeFor(result_.stages[next ? *next : *lastWon].path);
        spendBusyTime();
        // The battle button takes nobody to the map without a soldier on the rally grid.
        if (profile()->getGrid().empty())
            return false;
        outOfReach_ = true;
        if (next) {
            const std::string& path = result_.stages[*next].path;
            if (!result_.stages[*next].measured)
                measure(*next);
            const double chance = player_.forecast(path).winRate;
            outOfReach_ = chance < kAttackChance;
            if (!outOfReach_) {
                fight(*next, chance, chance < kSafeChance);
                return true;
            }
        }
        if (const std::optional<std::size_t> farm = bestFarm()) {
            fight(*farm, player_.forecast(result_.stages[*farm].path).winRate, false);
            return true;
        }
        return false;
    }

    std::optional<std::size_t> lastWonStage() const {
        for (std::size_t i = result_.stages.size(); i-- > 0;) {
            if (map_.isWon(i))
                return i;
        }
        return std::nullopt;
    }

    // Of the stages won, the one whose forecast worth is best, among those of at least even
    // odds: the gold and experience a win brings, less the cost (twice on a win, once on a
    // loss) and the training of the soldiers the forecast says are lost; none when none pays.
    std::optional<std::size_t> bestFarm() {
        std::optional<std::size_t> best;
        double bestWorth = 0;
        for (std::size_t i = 0; i < result_.stages.size(); ++i) {
            if (!map_.isWon(i))
                continue;
            const CampaignMap::Stage& stage = map_.getStages()[i];
            const Odds odds = player_.forecast(stage.path);
            const double worth =
                odds.winRate * (stage.rewardGold - 2 * stage.cost + stage.rewardExp) -
                (1 - odds.winRate) * stage.cost -
                odds.meanLosses * player_.trainingPricePerSoldier();
            if (odds.winRate >= kAttackChance && worth > bestWorth) {
                bestWorth = worth;
                best = i;
            }
        }
        return best;
    }

    // Fights the stage (forecast `chance`), playing the powers held or not.
    void fight(std::size_t index, double chance, bool withPowers) {
        StageRecord& stage = result_.stages[index];
        CampaignAction action;
        action.kind = CampaignAction::FIGHT;
        action.wallSeconds = clock_.wallSeconds();
        action.stage = stage.path;
        action.forecast = chance;
        action.withPowers = withPowers;
        BattleSimulator::Options options;
        options.seed = std::uniform_int_distribution<long>(1, 2'000'000'000)(draws_);
        options.rallyColumns = player_.columns();
        options.rallyRows = player_.rows();
        options.usePowers = withPowers;
        options.toResult = true;
        ProfileBattleHost host;
        const BattleSimulator::Result fought = BattleSimulator::fight(stage.path, host, options);
        engine::ReleasePool::current().drain();
        ++result_.battles;
        if (stage.wonAtHours < 0)
            ++stage.attempts;
        clock_.advanceWall(static_cast<int64_t>(std::ceil(fought.battleTime)) + kBattleOverhead);
        if (fought.winner == BattleSimulator::Winner::USER) {
            ++stage.wins;
            if (stage.wonAtHours < 0)
                stage.wonAtHours = now();
        }
        TrainingManager::getInstance()->update();
        note();
        action.seed = options.seed;
        action.won = fought.winner == BattleSimulator::Winner::USER;
        action.stars = fought.stars;
        action.amount = static_cast<int>(fought.battleTime);
        tell(std::move(action));
    }

    void measure(std::size_t index) {
        StageRecord& stage = result_.stages[index];
        const engine::RefPtr<engine::Dictionary> army = player_.army();
        stage.measured = true;
        stage.forecast = player_.forecast(stage.path).winRate;
        stage.withoutPowers =
            odds_.measure(stage.path, *army, player_.columns(), player_.rows(), options_.runs);
        std::vector<IBattleHost::HeldPower> held;
        for (const auto& power : profile()->getPowers()) {
            if (power->count > 0) {
                held.push_back({power->id, power->count, power->type});
                stage.powers += power->count;
            }
        }
        stage.withPowers = held.empty()
                               ? stage.withoutPowers
                               : odds_.measureWithPowers(stage.path, *army, player_.columns(),
                                                         player_.rows(), options_.runs, held);
        stage.level = profile()->getProfile()->getLevel();
        stage.columns = player_.columns();
        stage.rows = player_.rows();
        for (const auto& cell : profile()->getGrid())
            stage.army.push_back(*cell);
        stage.soldiers = static_cast<int>(stage.army.size());
    }

    // The openings of stages and the building levels reached since the last look.
    void note() {
        for (std::size_t i = 0; i < result_.stages.size(); ++i) {
            if (result_.stages[i].openedAtHours < 0 && map_.isOpen(i))
                result_.stages[i].openedAtHours = now();
        }
        for (const int kind : kBuildTypes) {
            const int level = profile()->getProfile()->getBuildId(kind);
            for (int& seen = levels_[kind]; seen < level;)
                result_.buildings.push_back({kind, ++seen, now()});
        }
    }

    // The next end of a timed job, or the session's end if that comes first.
    int64_t nextEvent(int64_t end) {
        int64_t next = end;
        TrainingManager* jobs = TrainingManager::getInstance();
        for (const auto* list : {&jobs->getUnitTrainings(), &jobs->getBuildTrainings()}) {
            for (const auto& job : *list) {
                next = std::min(next, job->getEndTime());
                if (list == &jobs->getUnitTrainings())
                    break;
            }
        }
        return std::max(next, clock_.wallSeconds() + 1);
    }

    void wait(int64_t until) {
        CampaignAction action;
        action.kind = CampaignAction::WAIT;
        action.amount = static_cast<int>(until - clock_.wallSeconds());
        action.forSoldiers = player_.isTraining();
        tell(std::move(action));
        waited_ += until - clock_.wallSeconds();
        clock_.setWallSeconds(until);
    }

    const CampaignOptions& options_;
    engine::ManualClock clock_;
    InstalledClock installed_;
    StageOdds odds_;
    ModelPlayer player_;
    CampaignMap map_;
    std::mt19937 draws_;
    CampaignResult result_;
    // The building levels seen last, by kind.
    std::map<int, int> levels_;
    int diamonds_ = 0;
    // The last forecast of the next stage was below the attack chance.
    bool outOfReach_ = false;
    // Seconds of base chores not yet passed on the clock.
    int64_t busy_ = 0;
    int64_t played_ = 0;
    int64_t waited_ = 0;
};

}  // namespace

CampaignResult playCampaign(const CampaignOptions& options) {
    return Playthrough(options).play();
}
