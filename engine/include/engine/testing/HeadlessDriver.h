// Plays the game as a person would, with no window: frames of 1/60 s on a manual clock, taps,
// drags, holds and keys at design coordinates, node lookups and software screenshots. Tests,
// tools and the script mode use it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"

namespace engine {

class AppDelegate;
class HeadlessPlatform;
class Node;
class Scene;

// Drives the director singleton with a headless platform and a manual clock while it lives.
class HeadlessDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    struct Options {
        Size window{960, 540};                // the pretend window, in pixels
        int64_t wallSeconds = 1'700'000'000;  // the wall clock at the start
    };

    // Installs a headless platform and a manual clock into the director. One driver at a time.
    HeadlessDriver();
    explicit HeadlessDriver(const Options& options);
    // Tears down: the director's scenes and services, the release pool, the clock.
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Launches the game through its delegate (borrowed: it must outlive the driver) and runs
    // one frame; going to the background and back reaches the delegate.
    void start(AppDelegate& delegate);
    // Runs a scene as the first one and runs one frame.
    void start(Scene* scene);

    // Runs frames of 1/60 s, advancing the clock before each.
    void step(int frames = 1);
    // Runs frames until no asynchronous texture load is in flight, giving the decoding threads
    // real time between frames; false when some were still loading after `realSeconds`.
    bool stepUntilLoaded(double realSeconds = 10);
    // A finger down and up at a design point, a frame after each.
    void tap(Vec2 point);
    // A finger down at `from`, moved to `to` over `frames` frames, then up.
    void drag(Vec2 from, Vec2 to, int frames = 10);
    // A finger held at a point for `seconds` of frames, then lifted.
    void hold(Vec2 point, double seconds);
    // A key pressed and released (the back key is 6, backspace 7), then a frame.
    void pressKey(int keyCode);
    void pressBack();
    void pressBackspace();
    // The window minimised, and restored, then a frame.
    void sendToBackground();
    void bringToForeground();
    // Moves the wall clock on (timed jobs) without running frames.
    void advanceWall(int64_t seconds);
    // Hands a machine event in window pixels to the director, then runs a frame.
    void sendWindowEvent(const InputEvent& event);

    // Lookups in the running scene (depth first, drawing order); null when none matches.
    Scene* runningScene() const;
    // A shown node reading exactly `text` (hidden ones and those under hidden parents are skipped).
    Node* findText(const std::string& text) const;
    // A node with the tag, shown or hidden.
    Node* findByTag(int tag) const;
    // Every text shown in the running scene, in drawing order (for failure messages).
    std::vector<std::string> visibleTexts() const;

    // Draws the current state (one frame of 0 s) in software; its pixels, straight RGBA.
    Image capture();
    // The same written as a PNG; false when it could not be drawn or written.
    bool screenshot(const std::string& path);

    // Window pixels of a design point under the current letter-boxing.
    Vec2 designToWindow(Vec2 point) const;

    // The silent sound device, and the files it was asked to play (refused ones left out).
    AudioBackend& audio();
    std::vector<std::string> playedSounds() const;
    // The music tracks it was asked to stream, in order, and the one streaming now (empty for
    // none); the loudness last set for the music and for the effects; whether the effects are
    // held.
    std::vector<std::string> playedMusic() const;
    std::string currentMusic() const;
    float musicVolume() const;
    float effectsVolume() const;
    bool effectsPaused() const;

    ManualClock& clock() { return clock_; }
    HeadlessPlatform& platform() { return *platform_; }
    unsigned long long framesRun() const;

private:
    void touch(InputEvent::Type type, Vec2 point);
    bool drawCaptured(const std::string& path);
    void frame(double seconds);

    ManualClock clock_;
    std::unique_ptr<HeadlessPlatform> platform_;
};

}  // namespace engine
