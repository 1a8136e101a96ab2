// The cost of a battle frame against the bare physics step of the same bodies, and how fast a
// whole battle runs headless.
//
// BM_BattleFrame/N: one frame of an N v N battle (world step plus both armies), timed in two
// parts: "step_us" is the Box2D step alone, "armies_us" the units' rules; "ratio" is the whole
// frame over the bare step. BM_BattleSpeed: simulated battle seconds per wall-clock second of a
// 20 v 20 stage fought to the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/DictionaryCache.h"
#include "battle/BattleRandom.h"
#include "battle/BattleSimulator.h"
#include "battle/HeadlessViews.h"
#include "battle/LevelController.h"
#include "battle/PhysicsWorld.h"
#include "battle/RecordingBattleHost.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 10;
constexpr float kFrame = 1.0f / 60.0f;

// A mixed army: melee, ranged, artillery and medics in the proportions of a late stage.
engine::RefPtr<engine::Dictionary> armyOf(int count) {
    engine::RefPtr<engine::Array> units(engine::Array::create());
    for (int i = 0; i < count; ++i) {
        const int kind = i % 20;
        const char* type = kind < 8    ? "melee"
                           : kind < 14 ? "range"
                           : kind < 17 ? "bullet"
                                       : "medic";
        engine::RefPtr<engine::Dictionary> unit(engine::Dictionary::create());
        unit->set("id", i + 1);
        unit->set("name", type);
        unit->set("type", type);
        unit->set("health", 150);
        unit->set("damage", kind < 17 ? 12 : 6);
        unit->set("ability", 1.0f);
        unit->set("range", std::string(type) == "range"    ? 200
                           : std::string(type) == "bullet" ? 420
                                                           : 20);
        unit->set("minimal_range", std::string(type) == "bullet" ? 120 : 0);
        unit->set("speed_x", 1.6f);
        unit->set("speed_y", 1.0f);
        if (std::string(type) == "bullet") {
            engine::RefPtr<engine::Dictionary> shell(engine::Dictionary::create());
            shell->set("name", "shell");
            shell->set("damage", 25);
            shell->set("range", 45);
            shell->set("angle", 45);
            unit->set("bullet", shell);
        }
        engine::RefPtr<engine::Dictionary> entry(engine::Dictionary::create());
        entry->set("position_x", i / kRows);
        entry->set("position_y", i % kRows);
        entry->set("unit", unit);
        units->add(entry);
    }
    engine::RefPtr<engine::Dictionary> army(engine::Dictionary::create());
    army->set("units", units);
    return army;
}

// A stage for N v N on a field wide enough for both formations, in a scratch folder.
class Stage {
public:
    explicit Stage(int perSide)
        : folder_(fs::temp_directory_path() / ("bench_battle_" + std::to_string(perSide))) {
        fs::create_directories(folder_);
        const int columns = (perSide + kRows - 1) / kRows;
        engine::RefPtr<engine::Dictionary> stage(engine::Dictionary::create());
        stage->set("id", 1);
        stage->set("npc_army", "enemy.plist");
        stage->set("map_width", 2 * (columns * 40 + 50) + 600);
        stage->set("map_height", 1000);
        engine::plist::writeFile(*stage, path());
        engine::plist::writeFile(*armyOf(perSide), (folder_ / "enemy.plist").string());
        army_ = armyOf(perSide);
        engine::Files::instance().setResourceFolders({folder_.string()});
    }
    ~Stage() {
        DictionaryCache::DeleteInstance();
        fs::remove_all(folder_);
    }

    std::string path() const { return (folder_ / "stage.plist").string(); }
    engine::Dictionary* army() const { return army_.get(); }

private:
    fs::path folder_;
    engine::RefPtr<engine::Dictionary> army_;
};

// A battle begun and fought for a few seconds, so that every kind of unit is busy.
struct Fight {
    explicit Fight(const Stage& stage) : host(stage.army()) {
        BattleRandom::instance().seed(1);
        battle = std::make_unique<LevelController>(stage.path(), 1, host, views);
        battle->begin();
        for (int i = 0; i < 240; ++i) {
            battle->update(kFrame);
        }
    }

    bool decided() const {
        return !battle->getModel()->getUserArmy()->isLive() ||
               !battle->getModel()->getEnemyArmy()->isLive();
    }

    HeadlessViewFactory views;
    RecordingBattleHost host;
    std::unique_ptr<LevelController> battle;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BattleFrame(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    const Stage stage(perSide);
    auto fight = std::make_unique<Fight>(stage);
    int frames = 0;
    double step = 0;
    double armies = 0;
    for (auto _ : state) {
        if (fight->decided() || frames % 1200 == 1199) {
            fight = std::make_unique<Fight>(stage);
        }
        const auto start = std::chrono::steady_clock::now();
        PhysicsWorld::step(*fight->battle->getWorld(), kFrame);
        const double stepped = secondsSince(start);
        const auto rulesStart = std::chrono::steady_clock::now();
        fight->battle->getModel()->update(kFrame);
        const double ruled = secondsSince(rulesStart);
        state.SetIterationTime(stepped + ruled);
        step += stepped;
        armies += ruled;
        ++frames;
    }
    state.counters["step_us"] = 1e6 * step / frames;
    state.counters["armies_us"] = 1e6 * armies / frames;
    state.counters["frame_us"] = 1e6 * (step + armies) / frames;
    state.counters["ratio"] = (step + armies) / step;
    state.counters["bodies"] = fight->battle->getWorld()->GetBodyCount();
}
BENCHMARK(BM_BattleFrame)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(250)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_BattleSpeed(benchmark::State& state) {
    const Stage stage(20);
    double simulated = 0;
    long seed = 1;
    for (auto _ : state) {
        BattleSimulator::Options options;
        options.seed = seed++;
        const BattleSimulator::Result result =
            BattleSimulator::run(stage.path(), stage.army(), options);
        simulated += result.frames * options.frameTime;
        engine::ReleasePool::current().drain();
    }
    state.counters["battle_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleSpeed)->Unit(benchmark::kMillisecond);

}  // namespace
