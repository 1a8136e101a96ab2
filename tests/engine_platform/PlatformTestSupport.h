// Small helpers shared by the platform tests: pixels, recording layers, temporary folders,
// running the application from a command line.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/AppDelegate.h"
#include "engine/app/Application.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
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

// Captures log lines while alive.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink({}); }
    bool contains(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("sv-platform-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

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
