// The cost of a battle frame against the physics step of the same bodies, and how fast a whole
// battle runs headless. The armies are of the catalogue's own kinds (marines, commandos,
// mortars, medics), measured from their frame lists as the game measures them.
//
// BM_BattleFrame/N: one frame of an N v N battle, timed in parts: "step_us" is the battle
// world's Box2D step, "armies_us" the units' rules, "frame_us" the two. "bare_us" is the step
// Box2D takes for the same bodies as it would stand without the battle's help: every soldier a
// dynamic circle of half its width and every shell a sensor, with the armies' collision filters,
// in the same places at the same velocities as the battle's bodies, frame after frame, through
// Box2D's contact pipeline. "ratio" is the frame over that bare step; "ratio_own" the frame
// over the battle world's own step.
// BM_BattleSpeed: simulated battle seconds per wall-clock second of a 20 v 20 stage fought to
// the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "battle/BattleRandom.h"
#include "battle/BattleSimulator.h"
#include "battle/Bullet.h"
#include "battle/GameSizedViewFactory.h"
#include "battle/LevelController.h"
#include "battle/PhysicsScale.h"
#include "battle/PhysicsWorld.h"
#include "battle/RecordingBattleHost.h"
#include "battle/Wall.h"
#include "catalogue/DictionaryCache.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 10;
constexpr float kFrame = 1.0f / 60.0f;

// A mixed army of the catalogue's kinds, in the proportions of a late stage.
engine::RefPtr<engine::Dictionary> armyOf(int count) {
    engine::RefPtr<engine::Array> units(engine::Array::create());
    for (int i = 0; i < count; ++i) {
        const int kind = i % 20;
        const std::string type = kind < 8    ? "melee"
                                 : kind < 14 ? "range"
                                 : kind < 17 ? "bullet"
                                             : "medic";
        const char* name = type == "melee"    ? "comando"
                           : type == "range"  ? "marine"
                           : type == "bullet" ? "mortar"
                                              : "medic";
        engine::RefPtr<engine::Dictionary> unit(engine::Dictionary::create());
        unit->set("id", i + 1);
        unit->set("name", name);
        unit->set("type", type);
        unit->set("health", 150);
        unit->set("damage", kind < 17 ? 12 : 6);
        unit->set("ability", 1.0f);
        unit->set("range", type == "range" ? 200 : type == "bullet" ? 420 : 20);
        unit->set("minimal_range", type == "bullet" ? 120 : 0);
        unit->set("speed_x", 1.6f);
        unit->set("speed_y", 1.0f);
        if (type == "bullet") {
            engine::RefPtr<engine::Dictionary> shell(engine::Dictionary::create());
            shell->set("name", "mortar_shell");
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

// A stage for N v N on a field wide enough for both formations, in a scratch folder searched
// before the game's data (which holds the units' frame lists).
class Stage {
public:
    explicit Stage(int perSide)
        : folder_(fs::temp_directory_path() / ("bench_battle_" + std::to_string(perSide))) {
        fs::create_directories(folder_);
        const int columns = (perSide + kRows - 1) / kRows;
        engine::RefPtr<engine::Dictionary> stage(engine::Dictionary::create());
        stage->set("id", 1);
        stage->set("npc_army", "enemy.plist");
        stage->set("map_width", 2 * (columns * 60 + 50) + 600);
        stage->set("map_height", 1000);
        engine::plist::writeFile(*stage, path());
        engine::plist::writeFile(*armyOf(perSide), (folder_ / "enemy.plist").string());
        army_ = armyOf(perSide);
        engine::Files::instance().setResourceFolders({folder_.string(), SV_RESOURCE_DIR});
        // A missing frame list would say so here, once a unit.
        engine::setLogSink(
            [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    }
    ~Stage() {
        engine::setLogSink({});
        DictionaryCache::DeleteInstance();
        fs::remove_all(folder_);
    }

    std::string path() const { return (folder_ / "stage.plist").string(); }
    engine::Dictionary* army() const { return army_.get(); }

private:
    fs::path folder_;
    engine::RefPtr<engine::Dictionary> army_;
};

// The battle's bodies as plain Box2D would have them: circles in its contact pipeline, kept in
// the battle's places every frame.
class BareWorld {
public:
    explicit BareWorld(const b2World& battle) : world_(b2Vec2{0, 0}) {
        world_.SetAllowSleeping(false);
        world_.SetContinuousPhysics(true);
        for (const Wall* wall : Wall::getWalls(&battle)) {
            b2BodyDef def;
            b2Body* body = world_.CreateBody(&def);
            const b2Vec2 low = wall->getLowerLeft();
            const b2Vec2 high = wall->getUpperRight();
            const b2Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
            for (int side = 0; side < 4; ++side) {
                b2EdgeShape edge;
                edge.SetTwoSided(corners[side], corners[(side + 1) % 4]);
                b2FixtureDef fixture;
                fixture.shape = &edge;
                fixture.filter.categoryBits = Wall::kCategory;
                fixture.filter.maskBits = Wall::kMask;
                body->CreateFixture(&fixture);
            }
        }
    }

    // Makes the bare bodies those of the battle: new ones made, gone ones destroyed, every one
    // placed and moving as its battle body.
    void follow(b2World& battle) {
        std::unordered_map<const IBattleModel*, b2Body*> kept;
        for (b2Body* body = battle.GetBodyList(); body; body = body->GetNext()) {
            const IBattleModel* model = IBattleModel::fromBody(body);
            if (!model || model->getType() == IBattleModel::WALL) {
                continue;
            }
            const auto found = bodies_.find(model);
            b2Body* bare = found != bodies_.end() ? found->second : create(*model);
            bare->SetTransform(body->GetPosition(), 0);
            bare->SetLinearVelocity(body->GetLinearVelocity());
            kept[model] = bare;
            if (found != bodies_.end()) {
                bodies_.erase(found);
            }
        }
        for (const auto& [gone, bare] : bodies_) {
            world_.DestroyBody(bare);
        }
        bodies_ = std::move(kept);
    }

    void step() { world_.Step(kFrame, 0, 0); }

private:
    b2Body* create(const IBattleModel& model) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = world_.CreateBody(&def);
        b2CircleShape circle;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.friction = 0.2f;
        if (model.getType() == IBattleModel::BULLET) {
            const auto& shell = static_cast<const Bullet&>(model);
            circle.m_radius = shell.getRadius();
            fixture.isSensor = true;
            fixture.filter.maskBits = shell.getMask();
            // A shell's firer is of the army its mask does not hit.
            fixture.filter.categoryBits = shell.getMask() == LevelModel::kEnemyCategory
                                              ? LevelModel::kUserCategory
                                              : LevelModel::kEnemyCategory;
        } else {
            const auto& unit = static_cast<const UnitModel&>(model);
            circle.m_radius = PhysicsScale::toMetres(static_cast<float>(unit.getWidth() / 2));
            fixture.filter.categoryBits = unit.getCategory();
            fixture.filter.maskBits = unit.getMask();
        }
        body->CreateFixture(&fixture);
        body->SetGravityScale(0);
        return body;
    }

    b2World world_;
    // By the battle object each bare body stands for.
    std::unordered_map<const IBattleModel*, b2Body*> bodies_;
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
        bare = std::make_unique<BareWorld>(*battle->getWorld());
    }

    bool decided() const {
        return !battle->getModel()->getUserArmy()->isLive() ||
               !battle->getModel()->getEnemyArmy()->isLive();
    }

    GameSizedViewFactory views;
    RecordingBattleHost host;
    std::unique_ptr<LevelController> battle;
    std::unique_ptr<BareWorld> bare;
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
    double bare = 0;
    for (auto _ : state) {
        if (fight->decided() || frames % 1200 == 1199) {
            fight = std::make_unique<Fight>(stage);
        }
        fight->bare->follow(*fight->battle->getWorld());
        const auto bareStart = std::chrono::steady_clock::now();
        fight->bare->step();
        bare += secondsSince(bareStart);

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
    state.counters["bare_us"] = 1e6 * bare / frames;
    state.counters["ratio"] = (step + armies) / bare;
    state.counters["ratio_own"] = (step + armies) / step;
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
