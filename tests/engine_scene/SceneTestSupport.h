// Shared pieces of the scene tests: a pretend machine that counts what is drawn, a decoder that
// needs no platform, and a fixture that starts every test from a clean engine.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/platform/headless/NullRenderBackend.h"
#include "../../engine/platform/headless/SilentAudio.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/FontCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace scene_test {

// A blank picture the size a PNG file's header gives; null for anything that is not a PNG.
inline std::unique_ptr<engine::Image> decodePngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return nullptr;
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G')
        return nullptr;
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    auto image = std::make_unique<engine::Image>();
    image->width = be32(16);
    image->height = be32(20);
    image->rgba.assign(static_cast<std::size_t>(image->width * image->height * 4), 255);
    return image;
}

// A window of `pixels` that draws into a counting back end. System text comes out 8 pixels a
// byte wide and the font size high, and only for font files that exist.
class TestPlatform : public engine::Platform {
public:
    explicit TestPlatform(engine::Size pixels = {960, 540}) : pixels(pixels) {}

    bool isHeadless() const override { return true; }
    engine::Size windowPixels() const override { return pixels; }
    std::vector<engine::InputEvent> pollEvents() override { return {}; }
    engine::RenderBackend& renderer() override { return backend; }
    engine::AudioBackend& audio() override { return audio_; }
    std::unique_ptr<engine::Image> decodeImage(const std::string& path) override {
        return decodePngSize(path);
    }
    std::unique_ptr<engine::Image> renderText(const engine::TextStyle& style,
                                              const std::string& utf8) override {
        textStyles.push_back(style);
        if (!engine::Files::exists(style.fontFile))
            return nullptr;
        auto image = std::make_unique<engine::Image>();
        image->width = static_cast<int>(utf8.size()) * 8;
        image->height = static_cast<int>(style.size);
        image->rgba.assign(static_cast<std::size_t>(image->width * image->height * 4), 255);
        return image;
    }
    void requestScreenshot(const std::string&) override {}
    void waitForNextFrame(double) override {}

    engine::Size pixels;
    engine::NullRenderBackend backend;
    std::vector<engine::TextStyle> textStyles;

private:
    engine::SilentAudio audio_;
};

// Every test starts and ends with an empty engine: no scene, no platform, empty caches, the test
// data folder as the only resource folder, and log lines collected in `logs`.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        engine::Files::instance().setResourceFolders({SV_TEST_DATA_DIR});
        engine::TextureCache::instance().setDecoder(decodePngSize);
        engine::setLogSink([this](const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override {
        resetEngine();
        engine::TextureCache::instance().setDecoder(nullptr);
        engine::setLogSink({});
    }

    static void resetEngine() {
        engine::Director::instance().reset();
        engine::AnimationCache::instance().removeAll();
        engine::SpriteFrameCache::instance().removeAll();
        engine::FontCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
        engine::ReleasePool::current().drain();
    }

    // A plain texture of the given size.
    static engine::RefPtr<engine::Texture> makeTexture(int width, int height,
                                                       const std::string& key = "test") {
        engine::Image image;
        image.width = width;
        image.height = height;
        image.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
        return engine::makeRef<engine::Texture>(std::move(image), key);
    }

    // Draws a node tree as the root of a frame and returns what reached the back end.
    const engine::NullRenderBackend& drawTree(engine::Node& root) {
        backend_.setRecording(true);
        engine::Renderer renderer(backend_);
        renderer.beginFrame(engine::Viewport{}, {});
        root.visit(renderer, engine::Transform{}, 255);
        renderer.endFrame();
        return backend_;
    }

    std::vector<std::string> logs;

private:
    engine::NullRenderBackend backend_;
};

}  // namespace scene_test
