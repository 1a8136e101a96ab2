/*
 * Fights a series of battles between randomly drawn armies and the campaign's stages, then sums
 * them up as text or JSON. Each run has its own seed, which picks the stage and feeds the
 * generator that draws grid, cells and soldiers, so a battle can be repeated from its seed as long
 * as stages and unit kinds stay the same. The pool of soldiers is built once, before the first
 * battle, and shared by all runs. Both printers work from the same summary, which points into the
 * list of battles instead of copying them.
 */
#include "RandomArmies.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <random>
#include <set>

#include "CampaignMap.h"
#include "catalogue/GameManager.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Plist.h"

namespace {

constexpr int kMaxColumns = 8;
constexpr int kMaxRows = 6;

// A number from 0 to n - 1. The generator is the standard's own, so a seed gives the same army
// with any compiler.
int draw(std::mt19937_64& random, int n) {
    // The remainder is taken by hand because the standard's distributions may give different
    // numbers in different libraries. `n` must be above zero; a raw 17 with n = 5 gives 2.
    return static_cast<int>(random() % static_cast<uint64_t>(n));
}

const char* endingName(LevelController::ENDING ending) {
    switch (ending) {
        case LevelController::ENDING::ARMY_DESTROYED:
            return "army_destroyed";
        case LevelController::ENDING::HARMLESS:
            return "harmless";
        case LevelController::ENDING::UNHURT:
            return "unhurt";
        case LevelController::ENDING::TIME_UP:
            return "time_up";
        case LevelController::ENDING::NOT_ENDED:
            break;
    }
    return "called_off";
}

// The pointers lead into the vector given to summarise(), so that vector must outlive the summary
// and must not grow meanwhile.
struct Summary {
    int ended = 0;
    std::vector<const RandomArmyBattle*> calledOff;
    std::map<std::string, int> endings;
    float medianTime = 0;
    float slowestPercentTime = 0;
    const RandomArmyBattle* longest = nullptr;
};

Summary summarise(const std::vector<RandomArmyBattle>& battles) {
    Summary summary;
    std::vector<float> times;
    for (const RandomArmyBattle& battle : battles) {
        const BattleSimulator::Result& result = battle.result;
        ++summary.endings[endingName(result.ending)];
        if (result.ending == LevelController::ENDING::NOT_ENDED) {
            summary.calledOff.push_back(&battle);
        } else {
            ++summary.ended;
        }
        // Battles called off count here too, so the times cover every battle and not just those
        // that ended.
        times.push_back(result.battleTime);
        if (!summary.longest || result.battleTime > summary.longest->result.battleTime) {
            summary.longest = &battle;
        }
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        // With an even number this is the upper of the two middle times: of four, the third. The
        // line below never runs past the end: 200 battles give index 198, and up to 100 battles it
        // is simply the longest time.
        summary.medianTime = times[times.size() / 2];
        summary.slowestPercentTime = times[times.size() * 99 / 100];
    }
    return summary;
}

std::string describe(const RandomArmyBattle& battle) {
    return "seed " + std::to_string(battle.seed) + ", " + battle.stage + ", grid " +
           std::to_string(battle.columns) + "x" + std::to_string(battle.rows) + ", " +
           std::to_string(battle.soldiers) + " soldiers";
}

// The stage of a seed: the campaign map's stages taken in turn.
std::string stageOfSeed(long seed, const std::vector<std::string>& stages) {
    const long count = static_cast<long>(stages.size());
    // In C++ the remainder of a negative number is not positive, so the count is added and the
    // remainder taken again: seed -1 with 10 stages gives -1, then 9. The list must not be empty.
    return stages[static_cast<std::size_t>((seed % count + count) % count)];
}

// Unit dictionaries by their behaviour ("melee", "range", "bullet", "medic").
using SoldierKinds = std::map<std::string, std::vector<engine::RefPtr<engine::Dictionary>>>;

// The soldiers a random army draws from: every kind of the unit catalogue, as the rally grid
// sends them to battle, and every distinct soldier of the stages' enemy armies.
SoldierKinds soldierKinds(const std::vector<std::string>& stages) {
    // The map is sorted by behaviour, so a drawn index means the same behaviour in every run. An
    // entry is made only together with its first soldier, so no list in it is empty.
    SoldierKinds kinds;
    for (const auto& info : GameManager::getInstance()->getAllUnits()) {
        kinds[info->getType()].emplace_back(info->createUnitDict());
    }
    std::set<std::string> seen;
    for (const std::string& stage : stages) {
        const engine::RefPtr<engine::Dictionary> army = LevelConfig(stage).getArmyDict();
        const engine::Array* units = army ? army->arrayValue("units") : nullptr;
        // An army without a list of units yields an empty vector, so the stage adds nothing.
        for (const engine::Value& slot : units ? units->items() : std::vector<engine::Value>{}) {
            engine::Dictionary* unit =
                slot.asDictionary() ? slot.asDictionary()->dictionaryValue("unit") : nullptr;
            // Soldiers are compared by their written-out content, so one that appears in several
            // stages enters once and is not drawn more often for it. The catalogue's kinds are not
            // entered in `seen`.
            if (unit && seen.insert(engine::plist::write(*unit)).second) {
                kinds[unit->stringValue("type")].emplace_back(unit);
            }
        }
    }
    return kinds;
}

// The army of a seed, on a grid of 1 x 1 to 8 x 6 cells with 1 soldier to a full grid, each in a
// cell of its own. Every behaviour is as likely as any other (so one soldier in four heals), then
// every kind of that behaviour. The grid and the number of soldiers are written to `battle`.
engine::RefPtr<engine::Dictionary> randomArmy(long seed, const SoldierKinds& kinds,
                                              RandomArmyBattle& battle) {
    // Each draw moves the generator on, so the order and number of draws below are part of what a
    // seed means. An extra draw, or two swapped, would give every seed another army.
    std::mt19937_64 random(static_cast<uint64_t>(seed));
    battle.columns = 1 + draw(random, kMaxColumns);
    battle.rows = 1 + draw(random, kMaxRows);
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < battle.columns; ++x) {
        for (int y = 0; y < battle.rows; ++y) {
            cells.emplace_back(x, y);
        }
    }
    // A shuffle from the last cell down, in which a cell may also stay where it is. It uses draw()
    // because the result of std::shuffle may differ between libraries. There is at least one cell,
    // so size() - 1 does not wrap round.
    for (std::size_t i = cells.size() - 1; i > 0; --i) {
        std::swap(cells[i], cells[static_cast<std::size_t>(draw(random, static_cast<int>(i) + 1))]);
    }
    // At most one soldier per cell, so the shuffled list can be read by the soldier's number below
    // without running out or repeating a cell.
    battle.soldiers = 1 + draw(random, static_cast<int>(cells.size()));

    const auto units = engine::makeRef<engine::Array>();
    for (int soldier = 0; soldier < battle.soldiers; ++soldier) {
        // Drawing the behaviour before the kind keeps a behaviour with many kinds from crowding
        // out one with few.
        auto behaviour = kinds.begin();
        std::advance(behaviour, draw(random, static_cast<int>(kinds.size())));
        const std::vector<engine::RefPtr<engine::Dictionary>>& ofBehaviour = behaviour->second;
        const engine::Dictionary& kind = *ofBehaviour[static_cast<std::size_t>(
            draw(random, static_cast<int>(ofBehaviour.size())))];
        const auto unit = engine::makeRef<engine::Dictionary>();
        // The entries go into a new dictionary, because the kind is shared by all armies and must
        // not receive this soldier's postId.
        unit->assign(kind.entries());
        unit->set("postId", soldier);
        const auto slot = engine::makeRef<engine::Dictionary>();
        slot->set("unit_counts", "1");
        slot->set("direct", "0");
        slot->set("position_x", cells[static_cast<std::size_t>(soldier)].first);
        slot->set("position_y", cells[static_cast<std::size_t>(soldier)].second);
        slot->set("units_icon", "unit_image/rally_" + kind.stringValue("name") + ".png");
        slot->set("per_cols", "1");
        slot->set("unit", unit);
        units->add(slot);
    }
    auto army = engine::makeRef<engine::Dictionary>();
    army->set("units", units);
    return army;
}

}  // namespace

std::vector<RandomArmyBattle> fightRandomArmies(const RandomArmyOptions& options) {
    const std::vector<std::string> stages = CampaignMap::stagePaths();
    const SoldierKinds kinds = soldierKinds(stages);
    std::vector<RandomArmyBattle> battles;
    // With no stages or no kinds there is nothing to draw, and the remainders taken later would
    // divide by zero.
    if (stages.empty() || kinds.empty()) {
        return battles;
    }
    BattleSimulator::Options fight;
    fight.frameTime = options.frameTime;
    fight.timeLimit = options.timeLimit;
    for (int run = 0; run < options.runs; ++run) {
        RandomArmyBattle battle;
        // Seeds run on from the first: seed 5 with three runs fights 5, 6 and 7. To repeat the
        // second alone, start at 6 with one run.
        battle.seed = options.seed + run;
        battle.stage = stageOfSeed(battle.seed, stages);
        // This also fills in the battle's columns and rows, so it has to come before they are
        // copied to `fight`.
        const engine::RefPtr<engine::Dictionary> army = randomArmy(battle.seed, kinds, battle);
        fight.seed = battle.seed;
        fight.rallyColumns = battle.columns;
        fight.rallyRows = battle.rows;
        // The observer is asked for anew for each battle, with its stage; without one, an empty
        // observer is passed.
        battle.result = BattleSimulator::run(
            battle.stage, army.get(), fight,
            options.observer ? options.observer(battle.stage) : BattleSimulator::FrameObserver{});
        battles.push_back(std::move(battle));
        // Draining after each battle keeps pooled objects from piling up over a long series.
        engine::ReleasePool::current().drain();
    }
    return battles;
}

void printRandomArmiesText(std::ostream& out, const std::vector<RandomArmyBattle>& battles) {
    const Summary summary = summarise(battles);
    out << std::fixed << std::setprecision(2) << "battles " << battles.size() << ", ended "
        << summary.ended << ", called off " << summary.calledOff.size() << "\nended by:";
    // Only endings that occurred are listed, in alphabetical order, and "called_off" is among them
    // when a battle did not end.
    for (const auto& [ending, count] : summary.endings) {
        out << " " << ending << " " << count;
    }
    out << "\nbattle time: median " << summary.medianTime << " s, 99th percentile "
        << summary.slowestPercentTime << " s";
    // `longest` is null only when there were no battles; the times above are then printed as 0.
    if (summary.longest) {
        out << ", longest " << summary.longest->result.battleTime << " s ("
            << describe(*summary.longest) << ")";
    }
    out << "\n";
    for (const RandomArmyBattle* battle : summary.calledOff) {
        out << "called off: " << describe(*battle) << "\n";
    }
}

void printRandomArmiesJson(std::ostream& out, const std::vector<RandomArmyBattle>& battles) {
    const Summary summary = summarise(battles);
    out << std::fixed << std::setprecision(3) << "{\"battles\": " << battles.size()
        << ", \"ended\": " << summary.ended << ", \"called_off_seeds\": [";
    for (std::size_t i = 0; i < summary.calledOff.size(); ++i) {
        out << (i ? ", " : "") << summary.calledOff[i]->seed;
    }
    out << "], \"endings\": {";
    bool first = true;
    for (const auto& [ending, count] : summary.endings) {
        out << (first ? "" : ", ") << "\"" << ending << "\": " << count;
        first = false;
    }
    out << "}, \"median_time\": " << summary.medianTime
        << ", \"percentile_99_time\": " << summary.slowestPercentTime;
    // Without battles these two keys are left out, so a reader of the JSON must not count on them.
    if (summary.longest) {
        out << ", \"longest_time\": " << summary.longest->result.battleTime
            << ", \"longest_seed\": " << summary.longest->seed;
    }
    out << "}\n";
}
