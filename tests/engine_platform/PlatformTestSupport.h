// Small helpers shared by the platform tests: pixels, recording layers, running the application
// from a command line, and the core tests' temporary folders and log capture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine_core/TestSupport.h"
#include "engine/app/AppDelegate.h"
#include "engine/app/Application.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"

namespace platform_test {

inline engine::Color4B pixelAt(const engine::Image& image, int x, int y) {
    const auto* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// True when every channel but alpha is within `tolerance`.
inline bool near(engine::Color4B actual, engine::Color4B expected, int tolerance = 3) {
    return std::abs(actual.r - expected.r) <= tolerance &&
           std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

inline std::string describe(engine::Color4B c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// A full-screen layer that claims every touch and remembers where touches and keys arrived.
class RecordingLayer : public engine::Layer {
public:
    RecordingLayer() {
        setTouchEnabled(true);
        setTouchMode(Mode::OneByOne);
        setKeyboardEnabled(true);
    }
    bool onTouchBegan(engine::Touch* touch) override {
        began.push_back(touch->getLocation());
        return true;
    }
    void onTouchMoved(engine::Touch* touch) override { moved.push_back(touch->getLocation()); }
    void onTouchEnded(engine::Touch* touch) override { ended.push_back(touch->getLocation()); }
    void onKeyReleased(int keyCode) override { keys.push_back(keyCode); }

    std::vector<engine::Vec2> began, moved, ended;
    std::vector<int> keys;
};

using testing_support::LogCapture;
using testing_support::TempFolder;

// Runs an application of `delegate` as main would, with `arguments` after the program's name;
// its exit code.
inline int runApplication(engine::AppDelegate& delegate,
                          const std::vector<std::string>& arguments) {
    std::vector<const char*> argv = {"game"};
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    engine::Application application("Test Game", delegate);
    return application.run(static_cast<int>(argv.size()), argv.data());
}

}  // namespace platform_test
