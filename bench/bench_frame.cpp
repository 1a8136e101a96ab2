// One frame of 2,000 sprites and 200 bitmap-font labels. With the counting null back end (which
// draws nothing) this is the engine's own cost: visiting the tree, transforms, batching and
// handing the triangles over; the draw calls and triangles are reported as counters. The same
// frame drawn by the software renderer (headless screenshots) is timed for reference.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../engine/platform/headless/NullRenderBackend.h"
#include "../engine/platform/headless/SilentAudio.h"
#include "../engine/platform/sdl/SoftwareCanvas.h"
#include "engine/cache/FontCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kLabels = 200;

// A window of the design size whose frames go to the given back end.
class BenchPlatform : public Platform {
public:
    explicit BenchPlatform(RenderBackend& backend) : backend_(backend) {}
    bool isHeadless() const override { return true; }
    Size windowPixels() const override { return {960, 540}; }
    std::vector<InputEvent> pollEvents() override { return {}; }
    RenderBackend& renderer() override { return backend_; }
    AudioBackend& audio() override { return audio_; }
    std::unique_ptr<Image> decodeImage(const std::string&) override { return nullptr; }
    std::unique_ptr<Image> renderText(const TextStyle&, const std::string&) override {
        return nullptr;
    }
    void requestScreenshot(const std::string&) override {}
    void waitForNextFrame(double) override {}

private:
    RenderBackend& backend_;
    SilentAudio audio_;
};

Image blankImage(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
    return image;
}

// A bitmap font of the printable ASCII characters, 10 x 14 each, on one 160 x 96 page that is
// put straight into the texture cache under the key the font's loader will ask for.
std::string writeFont() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sv_bench_frame";
    std::filesystem::create_directories(folder);
    const std::string fontPath = (folder / "bench.fnt").string();
    std::ofstream out(fontPath);
    out << "common lineHeight=16 base=13 scaleW=160 scaleH=96 pages=1\n"
        << "page id=0 file=\"bench.png\"\n";
    for (int code = 32; code < 127; ++code) {
        const int index = code - 32;
        out << "char id=" << code << " x=" << (index % 16) * 10 << " y=" << (index / 16) * 14
            << " width=10 height=14 xoffset=0 yoffset=1 xadvance=10 page=0\n";
    }
    TextureCache::instance().addTexture(blankImage(160, 96), (folder / "bench.png").string());
    return fontPath;
}

// Sprites of `textures` textures taken in turn (1: one batch), then the labels above them.
Scene* crowdedScene(int textures) {
    Scene* scene = Scene::create();
    std::vector<Texture*> pictures;
    for (int t = 0; t < textures; ++t) {
        pictures.push_back(
            TextureCache::instance().addTexture(blankImage(32, 32), "bench/" + std::to_string(t)));
    }
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::fromTexture(pictures[static_cast<std::size_t>(i % textures)]);
        sprite->setPosition(static_cast<float>(i % 60) * 16, static_cast<float>(i / 60) * 16);
        sprite->setRotation(static_cast<float>(i % 7));
        scene->addChild(sprite);
    }
    const std::string font = writeFont();
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::create("Label " + std::to_string(i), font);
        label->setPosition(static_cast<float>(i % 10) * 96, static_cast<float>(i / 10) * 27);
        scene->addChild(label, 1);
    }
    return scene;
}

void runFrames(benchmark::State& state, RenderBackend& backend, int textures, bool moving) {
    BenchPlatform platform(backend);
    Director& director = Director::instance();
    director.reset();
    director.setPlatform(&platform);
    director.runWithScene(crowdedScene(textures));
    director.mainLoopStep(0);
    Scene* scene = director.getRunningScene();
    float t = 0;
    for (auto _ : state) {
        if (moving) {
            // Every sprite moves, so every transform is worked out afresh.
            t += 1;
            for (const RefPtr<Node>& child : scene->getChildren()) {
                child->setPosition(child->getPosition() + Vec2{t > 30 ? -1.0f : 1.0f, 0});
            }
            if (t > 60)
                t = 0;
        }
        director.mainLoopStep(1.0f / 60);
    }
    state.counters["draw_calls"] = backend.stats().drawCalls;
    state.counters["triangles"] = backend.stats().triangles;
    director.reset();
    TextureCache::instance().removeAll();
    FontCache::instance().removeAll();
}

void runCountedFrames(benchmark::State& state, int textures, bool moving) {
    NullRenderBackend backend;
    runFrames(state, backend, textures, moving);
}

void BM_FrameOneTexture(benchmark::State& state) {
    runCountedFrames(state, 1, false);
}
BENCHMARK(BM_FrameOneTexture)->Unit(benchmark::kMicrosecond);

void BM_FrameOneTextureAllMoving(benchmark::State& state) {
    runCountedFrames(state, 1, true);
}
BENCHMARK(BM_FrameOneTextureAllMoving)->Unit(benchmark::kMicrosecond);

// The worst case for batching: neighbours never share a texture.
void BM_FrameAlternatingTextures(benchmark::State& state) {
    runCountedFrames(state, 2, false);
}
BENCHMARK(BM_FrameAlternatingTextures)->Unit(benchmark::kMicrosecond);

// The whole frame, engine and pixels, in the software renderer at 960 x 540.
void BM_FrameSoftwareRenderer(benchmark::State& state) {
    std::unique_ptr<SoftwareCanvas> canvas = SoftwareCanvas::create({960, 540});
    if (!canvas) {
        state.SkipWithError("no software canvas");
        return;
    }
    runFrames(state, canvas->backend(), 1, false);
}
BENCHMARK(BM_FrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
