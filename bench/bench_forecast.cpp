// The deployment window's battle forecast.
//
// BM_Forecast/<stage>: the time to a forecast of 200 runs on 2 worker threads, the stage's enemy
// army fought by a copy of itself (an even fight, so the battles last); "runs_per_s" is the
// forecast's rate. Stage 0 is the first stage of the campaign, stage 1 the largest.
// BM_DeploymentFrameDuringForecast: one frame of the battle screen's deployment window of the
// largest stage while its forecast runs (a new one is started whenever one completes);
// "max_frame_ms" is the slowest frame seen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AppDelegate.h"
#include "app/DictionaryCache.h"
#include "battle/BattleForecast.h"
#include "battle/BattleForecastController.h"
#include "battle/BattleScene.h"
#include "battle/BattleSimulator.h"
#include "battle/LevelArmyMenuView.h"
#include "battle/LevelConfig.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

constexpr const char* kStages[] = {"levels/level_1_1.plist", "levels/level_5_5.plist"};
constexpr int kRuns = 200;
constexpr int kThreads = 2;

class BenchFolders {
public:
    BenchFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_forecast.XXXXXX");
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR});
        engine::Files::instance().setWritableFolder(folder_ + "/");
        engine::setLogSink([](const std::string&) {});
    }
    ~BenchFolders() {
        engine::setLogSink({});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

// The stage's army against itself, deployed as the simulator deploys it.
BattleForecastSetup mirrorMatch(const std::string& stage) {
    const engine::RefPtr<engine::Dictionary> army = LevelConfig(stage).getArmyDict();
    std::optional<BattleForecastSetup> setup;
    BattleSimulator::Options options;
    options.timeLimit = 0.1f;
    BattleSimulator::run(stage, army.get(), options, [&](const LevelController& battle) {
        if (!setup) {
            setup = BattleForecastSetup::capture(*battle.getModel());
        }
    });
    return setup.value_or(BattleForecastSetup{});
}

void BM_Forecast(benchmark::State& state) {
    BenchFolders folders;
    const BattleForecastSetup setup = mirrorMatch(kStages[state.range(0)]);
    BattleForecast forecast(kRuns, kThreads);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        forecast.start(setup);
        benchmark::DoNotOptimize(forecast.waitForCompletion());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["runs_per_s"] = kRuns * state.iterations() / seconds;
    state.counters["win_rate"] = forecast.getTally().winChance();
    DictionaryCache::DeleteInstance();
}
BENCHMARK(BM_Forecast)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeploymentFrameDuringForecast(benchmark::State& state) {
    BenchFolders folders;
    auto delegate = std::make_unique<AppDelegate>(kStages[1]);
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
    GridArmyView& grid = *battle->getArmyMenu()->getUserGrid();
    const auto centre = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    };
    double slowest = 0;
    int forecasts = 0;
    for (auto _ : state) {
        if (battle->getForecast()->getForecast().getTally().isComplete()) {
            state.PauseTiming();
            // A drop of the first soldier on the next cell starts a new forecast.
            const int cell = (grid.getGrid().getIconCell(0) + 1) %
                             (grid.getGrid().getColumns() * grid.getGrid().getRows());
            driver->drag(centre(grid.getIcon(0)), centre(grid.getCell(cell)), 2);
            ++forecasts;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        driver->step(1);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    state.counters["max_frame_ms"] = slowest;
    state.counters["forecasts"] = forecasts;
    driver.reset();
    delegate.reset();
}
BENCHMARK(BM_DeploymentFrameDuringForecast)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
