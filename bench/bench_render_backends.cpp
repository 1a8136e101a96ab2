// Whole frames of 2,000 sprites and 200 labels through each render back end: the counting null
// back end (the engine's own cost), the software renderer (headless screenshots, read back),
// and the window's renderer where a display exists.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Platforms.h"
#include "engine/cache/TextureCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SystemLabel.h"
#include "engine/testing/HeadlessDriver.h"

using namespace engine;

namespace {

Texture* spriteTexture() {
    Image image;
    image.width = image.height = 32;
    // 32 x 32 pixels of 4 bytes make 4,096 bytes, all 200. That includes alpha, so the sprites are
    // partly transparent.
    image.rgba.assign(32 * 32 * 4, 200);
    return TextureCache::instance().addTexture(std::move(image), "bench/sprite");
}

Scene* crowdedScene() {
    auto* scene = Scene::create();
    // One texture serves all 2,000 sprites.
    Texture* texture = spriteTexture();
    for (int i = 0; i < 2000; ++i) {
        Sprite* sprite = Sprite::fromTexture(texture);
        // 60 to a row, 16 apart: sprite 1999 lands at (19 * 16, 33 * 16) = (304, 528). The
        // 32-pixel pictures are wider than the step, so neighbours overlap.
        sprite->setPosition(static_cast<float>(i % 60) * 16, static_cast<float>(i / 60) * 16);
        scene->addChild(sprite);
    }
    for (int i = 0; i < 200; ++i) {
        // The number makes every label's text different, so no two labels draw the same string.
        auto* label = SystemLabel::create("Label " + std::to_string(i), "Helvetica", 16);
        // Ten to a row; label 199 lands at (864, 513).
        label->setPosition(static_cast<float>(i % 10) * 96, static_cast<float>(i / 10) * 27);
        scene->addChild(label);
    }
    return scene;
}

void BM_FrameNullBackend(benchmark::State& state) {
    HeadlessDriver driver;
    driver.start(crowdedScene());
    for (auto _ : state)
        driver.step();
}
BENCHMARK(BM_FrameNullBackend)->Unit(benchmark::kMillisecond);

void BM_FrameSoftwareRenderer(benchmark::State& state) {
    HeadlessDriver driver;
    // The scene is built here, before the loop, so only the frames are timed.
    driver.start(crowdedScene());
    for (auto _ : state)
        benchmark::DoNotOptimize(driver.capture());
}
BENCHMARK(BM_FrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

void BM_FrameWindowRenderer(benchmark::State& state) {
    std::string error;
    auto window = openWindowPlatform("bench", {960, 540}, error);
    if (!window) {
        // SkipWithError only marks the run as failed; the return is what keeps the missing window
        // from being used.
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    Director& director = Director::instance();
    // The director gets a plain pointer while `window` keeps ownership, so the window has to
    // outlive its use by the director.
    director.setPlatform(window.get());
    director.runWithScene(crowdedScene());
    // Each frame advances the game by a fixed 1/60 s, however long it takes to draw.
    for (auto _ : state)
        director.mainLoopStep(1.0f / 60);
    // Runs while the window still exists; `window` is destroyed only when the function returns.
    director.reset();
}
BENCHMARK(BM_FrameWindowRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
