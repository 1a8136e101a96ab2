/*
 * Runs the game without a window: it puts its own clock and a headless platform under the
 * Director, then feeds input and advances frames on request. Input helpers hand events straight to
 * the Director and then run frames, so their effects are in place when they return. Queries search
 * the running scene or read what the silent audio recorded, and captures draw one extra frame of
 * zero length. The clock and the Director are shared by the process, so the destructor undoes the
 * setup.
 */
#include "engine/testing/HeadlessDriver.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "engine/app/AppDelegate.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/GameThread.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextNode.h"
#include "headless/HeadlessPlatform.h"

namespace engine {

namespace {

// Visits nodes depth first in drawing order until `visit` returns true; hidden nodes and what
// is under them only when `hiddenToo`.
Node* findNode(Node* node, bool hiddenToo, const std::function<bool(Node*)>& visit) {
    if (!node || (!hiddenToo && !node->isVisible()))
        return nullptr;
    if (visit(node))
        return node;
    for (const auto& child : node->getChildren()) {
        if (Node* found = findNode(child.get(), hiddenToo, visit))
            return found;
    }
    return nullptr;
}

}  // namespace

HeadlessDriver::HeadlessDriver() : HeadlessDriver(Options{}) {}

HeadlessDriver::HeadlessDriver(const Options& options)
    : clock_(options.wallSeconds), platform_(std::make_unique<HeadlessPlatform>(options.window)) {
    setClock(&clock_);
    // The Director gets a plain pointer while the driver keeps ownership, so the platform must
    // stay until the destructor has reset the Director.
    Director::instance().setPlatform(platform_.get());
}

HeadlessDriver::~HeadlessDriver() {
    // The order matters: the scene goes first, then the objects waiting in the release pool, while
    // the clock and platform still exist. The members themselves are destroyed only after this
    // body.
    Director::instance().reset();
    ReleasePool::current().drain();
    // The clock is a member about to disappear, so the global pointer to it has to be cleared.
    setClock(nullptr);
}

void HeadlessDriver::start(AppDelegate& delegate) {
    // Launching alone draws nothing yet; the step after it gives the caller a scene that has run a
    // frame.
    launchWithDirector(delegate);
    step();
}

void HeadlessDriver::start(Scene* scene) {
    Director::instance().runWithScene(scene);
    step();
}

void HeadlessDriver::frame(double seconds) {
    Director& director = Director::instance();
    // Queued platform events are handled before time moves, so the coming step already sees them,
    // and the clock is advanced first so that it agrees with the step's delta.
    for (const InputEvent& event : platform_->pollEvents())
        director.handleEvent(event);
    clock_.advance(seconds);
    director.mainLoopStep(static_cast<float>(seconds));
}

void HeadlessDriver::step(int frames) {
    for (int i = 0; i < frames; ++i)
        frame(kFrameSeconds);
}

bool HeadlessDriver::stepUntilLoaded(double realSeconds) {
    // The limit counts real time, because loading takes real time while the game clock moves only
    // by the frames run here.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (TextureCache::instance().pendingAsyncLoads() > 0 ||
           GameThread::instance().hasPending()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // The short sleep gives background work time to finish, and the step lets the game take up
        // the results. Each round therefore also moves the game on by one frame; with nothing
        // pending no frame runs at all.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    return true;
}

Vec2 HeadlessDriver::designToWindow(Vec2 point) const {
    return Director::instance().getViewport().toWindow(point);
}

void HeadlessDriver::touch(InputEvent::Type type, Vec2 point) {
    InputEvent event;
    event.type = type;
    // Every touch has the same id, so the driver plays a single finger and one gesture must end
    // before the next begins.
    event.touchId = 0;
    // Callers give design coordinates, while the event carries window coordinates.
    event.position = designToWindow(point);
    Director::instance().handleEvent(event);
}

void HeadlessDriver::tap(Vec2 point) {
    touch(InputEvent::Type::TouchBegan, point);
    // A frame between press and release lets the game show and react to the pressed state.
    step();
    touch(InputEvent::Type::TouchEnded, point);
    step();
}

void HeadlessDriver::drag(Vec2 from, Vec2 to, int frames) {
    // At least one move, which also keeps the division below from dividing by zero.
    frames = std::max(1, frames);
    touch(InputEvent::Type::TouchBegan, from);
    step();
    for (int i = 1; i <= frames; ++i) {
        // Starts at 1 / frames and ends at exactly 1: with four frames from x = 0 to x = 100 the
        // moves land on 25, 50, 75 and 100, so the last one is already at the release point.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        touch(InputEvent::Type::TouchMoved, from + (to - from) * t);
        step();
    }
    touch(InputEvent::Type::TouchEnded, to);
    step();
}

void HeadlessDriver::hold(Vec2 point, double seconds) {
    touch(InputEvent::Type::TouchBegan, point);
    // Rounded to the nearest whole frame and never less than one: a time worth 2.6 frames holds
    // for 3.
    step(std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds))));
    touch(InputEvent::Type::TouchEnded, point);
    step();
}

void HeadlessDriver::pressKey(int keyCode) {
    InputEvent event;
    event.keyCode = keyCode;
    // Press and release both arrive before the frame runs, unlike a tap, so no frame passes with
    // the key held down.
    event.type = InputEvent::Type::KeyPressed;
    Director::instance().handleEvent(event);
    event.type = InputEvent::Type::KeyReleased;
    Director::instance().handleEvent(event);
    step();
}

void HeadlessDriver::pressBack() {
    pressKey(kKeyBack);
}

void HeadlessDriver::pressBackspace() {
    pressKey(kKeyBackspace);
}

void HeadlessDriver::sendWindowEvent(const InputEvent& event) {
    Director::instance().handleEvent(event);
    step();
}

void HeadlessDriver::sendToBackground() {
    InputEvent event;
    event.type = InputEvent::Type::Background;
    sendWindowEvent(event);
}

void HeadlessDriver::bringToForeground() {
    InputEvent event;
    event.type = InputEvent::Type::Foreground;
    sendWindowEvent(event);
}

void HeadlessDriver::advanceWall(int64_t seconds) {
    // Moves only the wall time and runs no frame; the game can notice it from the next step on.
    clock_.advanceWall(seconds);
}

Scene* HeadlessDriver::runningScene() const {
    return Director::instance().getRunningScene();
}

Node* HeadlessDriver::findText(const std::string& text) const {
    // Needs an exact match and skips hidden branches, so the result is text on a visible path
    // through the tree. Without a running scene it is null.
    return findNode(runningScene(), false, [&text](Node* node) {
        const auto* shown = dynamic_cast<const TextNode*>(node);
        return shown && shown->getString() == text;
    });
}

Node* HeadlessDriver::findByTag(int tag) const {
    // Hidden nodes count here, unlike in findText(), so a caller who needs a visible node must
    // check that itself.
    return findNode(runningScene(), true, [tag](Node* node) { return node->getTag() == tag; });
}

std::vector<std::string> HeadlessDriver::visibleTexts() const {
    std::vector<std::string> texts;
    findNode(runningScene(), false, [&texts](Node* node) {
        if (const auto* shown = dynamic_cast<const TextNode*>(node)) {
            texts.push_back(shown->getString());
        }
        // Never reporting a match makes the search walk the whole visible tree, so every text is
        // collected.
        return false;
    });
    return texts;
}

bool HeadlessDriver::drawCaptured(const std::string& path) {
    HeadlessRenderBackend& frames = platform_->frames();
    // The request must come before the frame that is to fulfil it; zero seconds draws the scene
    // without moving the clock.
    frames.captureNextFrame(path);
    frame(0);
    if (frames.isCapturePending()) {  // no frame was drawn (the game is in the background)
        // A request left open would be filled by some later frame, long after the caller was told
        // it failed.
        frames.cancelCapture();
        return false;
    }
    return frames.lastCaptureSucceeded();
}

Image HeadlessDriver::capture() {
    // A failed capture gives an empty image, so callers must check before reading pixels.
    return drawCaptured("") ? platform_->frames().lastCapture() : Image{};
}

bool HeadlessDriver::screenshot(const std::string& path) {
    return drawCaptured(path);
}

AudioBackend& HeadlessDriver::audio() {
    return platform_->silentAudio();
}

std::vector<std::string> HeadlessDriver::playedSounds() const {
    std::vector<std::string> paths;
    for (const SilentAudio::Play& play : platform_->silentAudio().plays())
        paths.push_back(play.path);
    return paths;
}

std::vector<std::string> HeadlessDriver::playedMusic() const {
    return platform_->silentAudio().musicPlays();
}

std::string HeadlessDriver::currentMusic() const {
    return platform_->silentAudio().music();
}

float HeadlessDriver::musicVolume() const {
    return platform_->silentAudio().musicVolume();
}

float HeadlessDriver::effectsVolume() const {
    return platform_->silentAudio().effectsVolume();
}

bool HeadlessDriver::effectsPaused() const {
    return platform_->silentAudio().isPaused();
}

unsigned long long HeadlessDriver::framesRun() const {
    return Director::instance().getFrameCount();
}

}  // namespace engine
