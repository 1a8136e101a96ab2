// Launch to the first frame of the title screen: the game's delegate starts, the loading screen
// loads the title's pictures in the background and hands over, and the title screen is drawn
// once. Headless (the driver's platform, frames as fast as they come) and in a window (a
// display is needed, e.g. Xvfb; skipped without one). Fonts and the catalogue are read afresh
// each time, as at a real launch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/AppDelegate.h"
#include "app/SplashScene.h"
#include "engine/app/Platforms.h"
#include "engine/cache/FontCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/GameThread.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/native/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

// A writable folder of its own, so that launching saves nothing into the real home.
class BenchFolders {
public:
    BenchFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_launch.XXXXXX");
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR});
        engine::Files::instance().setWritableFolder(folder_ + "/");
        engine::setLogSink([](const std::string&) {});  // the loaders' lines, many per launch
    }
    ~BenchFolders() {
        engine::setLogSink({});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

bool titleIsUp() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene && dynamic_cast<SplashScene*>(scene->getChildAt(0)) != nullptr;
}

// What a fresh process starts without.
void forgetCaches() {
    engine::TextureCache::instance().removeAll();
    engine::SpriteFrameCache::instance().removeAll();
    engine::FontCache::instance().removeAll();
    engine::NativeBridge::instance().clear();
    engine::GameThread::instance().runPending();
    engine::ReleasePool::current().drain();
}

void BM_LaunchToTitleHeadless(benchmark::State& state) {
    BenchFolders folders;
    for (auto _ : state) {
        auto delegate = std::make_unique<AppDelegate>();
        auto driver = std::make_unique<engine::HeadlessDriver>();
        driver->start(*delegate);
        while (!titleIsUp()) {
            std::this_thread::yield();
            driver->step();
        }
        driver->capture();  // the title's first frame, drawn
        state.PauseTiming();
        driver.reset();
        delegate.reset();
        forgetCaches();
        state.ResumeTiming();
    }
    state.SetLabel("ms per launch");
}
BENCHMARK(BM_LaunchToTitleHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_LaunchToTitleInWindow(benchmark::State& state) {
    BenchFolders folders;
    std::string error;
    std::unique_ptr<engine::Platform> platform =
        engine::openWindowPlatform("Steel Vanguard", {960, 540}, error);
    if (!platform) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    engine::Director& director = engine::Director::instance();
    for (auto _ : state) {
        auto delegate = std::make_unique<AppDelegate>();
        director.setPlatform(platform.get());
        delegate->applicationDidFinishLaunching();
        bool drawnTitle = false;
        while (!drawnTitle) {
            drawnTitle = titleIsUp();  // this frame draws it
            for (const engine::InputEvent& event : platform->pollEvents())
                director.handleEvent(event);
            director.mainLoopStep(1.0f / 60);
        }
        state.PauseTiming();
        director.reset();
        delegate.reset();
        forgetCaches();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToTitleInWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
