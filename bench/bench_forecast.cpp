// The deployment window's battle forecast, on every stage, for the largest army a player can
// field: the save tools/battlesim/general.plist, 20 soldiers on the last rally point's 5 x 4 grid.
//
// BM_Forecast/<stage>/threads:<n>: the time to the forecast's answer on n worker threads.
// Counters: "runs" the runs the answer took (all 200, or fewer once the chance of victory was
// known to 5 points), "win_pct" and "margin_pct" the answer, "run_ms" a run's cost on one core
// (threads x time / runs).
// BM_DeploymentFrames/<stage>: the battle screen's deployment window with its forecast, frames
// paced at 60 Hz from a drop of a soldier on the grid (which starts a new forecast) to the
// forecast's answer, on the game's own number of threads. Counters: "answer_ms" from the drop to
// the frame that shows the answer, "slowest_frame_ms" the longest frame meanwhile, "threads".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "battle/BattleForecast.h"
#include "battle/BattleForecastController.h"
#include "battle/BattleScene.h"
#include "battle/BattleSimulator.h"
#include "battle/LevelArmyMenuView.h"
#include "catalogue/DictionaryCache.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "profile/ProfileManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::microseconds(16667);
// The rally point's grid the save's army stands on.
constexpr int kColumns = 5;
constexpr int kRows = 4;

// Every stage the game ships, by name ("level_1_1"), in order.
std::vector<std::string> shippedStages() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(SV_RESOURCE_DIR) / "levels")) {
        const std::string name = entry.path().stem().string();
        if (name.rfind("level_", 0) == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string stagePath(const std::string& name) {
    return "levels/" + name + ".plist";
}

// The game's data and a scratch writable folder holding the general's save as the profile.
class BenchFolders {
public:
    BenchFolders() {
        std::string pattern = (fs::temp_directory_path() / "bench_forecast.XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        fs::copy_file(SV_GENERAL_SAVE, fs::path(folder_) / "profile.plist",
                      fs::copy_options::overwrite_existing);
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR});
        engine::Files::instance().setWritableFolder(folder_ + "/");
        engine::setLogSink([](const std::string&) {});
    }
    ~BenchFolders() {
        DictionaryCache::DeleteInstance();
        engine::setLogSink({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

// The general's army on the stage, deployed as the deployment window deploys it.
std::optional<BattleForecastSetup> generalsArrangement(const std::string& stage) {
    const engine::RefPtr<engine::Dictionary> army = ProfileManager::getInstance()->getArmyConfig();
    ProfileManager::DeleteInstance();
    std::optional<BattleForecastSetup> setup;
    BattleSimulator::Options options;
    options.timeLimit = 0.1f;
    options.rallyColumns = kColumns;
    options.rallyRows = kRows;
    BattleSimulator::run(stage, army.get(), options, [&](const LevelController& battle) {
        if (!setup) {
            setup = BattleForecastSetup::capture(*battle.getModel());
        }
    });
    return setup;
}

void BM_Forecast(benchmark::State& state, const std::string& stage) {
    const BenchFolders folders;
    const std::optional<BattleForecastSetup> setup = generalsArrangement(stagePath(stage));
    if (!setup) {
        state.SkipWithError("no battle");
        return;
    }
    const int threads = static_cast<int>(state.range(0));
    BattleForecast forecast(BattleForecast::kRuns, threads);
    BattleForecast::Tally tally;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        forecast.start(*setup);
        tally = forecast.waitForCompletion();
        const double answer = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(answer);
        seconds += answer;
    }
    state.counters["runs"] = tally.done;
    state.counters["win_pct"] = 100 * tally.winChance();
    state.counters["margin_pct"] = 100 * tally.margin();
    state.counters["run_ms"] =
        1e3 * seconds * threads / (static_cast<double>(state.iterations()) * tally.done);
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void BM_DeploymentFrames(benchmark::State& state, const std::string& stage) {
    const BenchFolders folders;
    auto delegate = std::make_unique<AppDelegate>(stagePath(stage));
    auto driver = std::make_unique<engine::HeadlessDriver>();
    driver->start(*delegate);
    driver->stepUntilLoaded();
    driver->step(2);
    auto* battle =
        dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()->getChildAt(0));
    if (!battle || !battle->getForecast()) {
        state.SkipWithError("no deployment window");
        return;
    }
    const BattleForecast& forecast = battle->getForecast()->getForecast();
    GridArmyView& grid = *battle->getArmyMenu()->getUserGrid();
    const int home = grid.getGrid().getIconCell(0);
    const int next = (home + 1) % (grid.getGrid().getColumns() * grid.getGrid().getRows());
    double answers = 0;
    double slowest = 0;
    for (auto _ : state) {
        // The first soldier swaps places with the one beside it, and back on the next turn.
        const int cell = grid.getGrid().getIconCell(0) == home ? next : home;
        driver->drag(centreOf(grid.getIcon(0)), centreOf(grid.getCell(cell)), 2);
        const auto dropped = Clock::now();
        auto frame = dropped;
        while (!forecast.getTally().isComplete()) {
            frame += kFrame;
            std::this_thread::sleep_until(frame);
            const auto start = Clock::now();
            driver->step(1);
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        // The frame after the answer shows it.
        frame += kFrame;
        std::this_thread::sleep_until(frame);
        driver->step(1);
        const double answer = std::chrono::duration<double>(Clock::now() - dropped).count();
        state.SetIterationTime(answer);
        answers += answer;
    }
    state.counters["answer_ms"] = 1e3 * answers / static_cast<double>(state.iterations());
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["threads"] = forecast.getThreadCount();
    driver.reset();
    delegate.reset();
}

const bool registered = [] {
    for (const std::string& stage : shippedStages()) {
        benchmark::RegisterBenchmark(("BM_Forecast/" + stage).c_str(), BM_Forecast, stage)
            ->ArgName("threads")
            ->Arg(1)
            ->Arg(2)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& stage : shippedStages()) {
        benchmark::RegisterBenchmark(("BM_DeploymentFrames/" + stage).c_str(), BM_DeploymentFrames,
                                     stage)
            ->Iterations(4)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
