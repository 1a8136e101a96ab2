// Runs the game: the running scene, the frame loop, the design resolution, the shared services.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class ActionManager;
class Platform;
class Renderer;
class Scene;
class Scheduler;
class InputDispatcher;
struct InputEvent;

class Director {
public:
    static Director& instance();
    ~Director();

    // The machine to run on (not owned; it must outlive the director's use of it).
    void setPlatform(Platform* platform);
    Platform* getPlatform() const { return platform_; }

    // Scenes. replaceScene takes effect at the start of the next frame; the old scene then leaves
    // the tree and is released.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // Ends the application after the current frame.
    void end();
    bool hasEnded() const { return ended_; }

    // The design area (960 x 540 by default), shown whole and letter-boxed in the window.
    void setDesignResolutionSize(Size design);
    Size getDesignResolutionSize() const { return design_; }
    // The visible part of the design area and its origin (the whole area under show-all).
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getWinSize() const { return design_; }
    void setContentScaleFactor(float factor) { contentScale_ = factor; }
    float getContentScaleFactor() const { return contentScale_; }
    // Window pixels (y down) to design points (y up), under the current letter-boxing.
    Vec2 windowToDesign(Vec2 pixel) const;
    // The letter-boxing for the platform's window now (the design size itself with no platform).
    Viewport getViewport() const;

    // The frame loop.
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // One frame: tasks posted to the game thread, a pending scene change, timers, actions,
    // drawing, then the release pool. On a headless platform frames are game time: a frame
    // ends by waiting for the texture decodes in flight, so a load asked for before a frame ends
    // completes at the start of the next one, on any machine.
    void mainLoopStep(float dt);
    // Whether headless frames wait for decodes (on by default and after reset; a test that holds
    // a decode back on purpose turns it off).
    void setHeadlessFramesWaitForLoads(bool wait) { headlessFramesWait_ = wait; }
    // Hands one machine event to the input dispatcher or the frame loop.
    void handleEvent(const InputEvent& event);
    unsigned long long getFrameCount() const { return frames_; }
    // Called after the frame loop stops for the app going to the background, and after it
    // restarts when the app comes back (the application's pause and resume).
    void setBackgroundHandler(std::function<void()> handler) { onBackground_ = std::move(handler); }
    void setForegroundHandler(std::function<void()> handler) { onForeground_ = std::move(handler); }
    // The colour the window is cleared to, under the letter-box bars too.
    void setClearColor(Color4B color) { clearColor_ = color; }

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actions_; }
    InputDispatcher& getInputDispatcher() { return *input_; }

    // Drops the scenes, the services, the handlers and the platform and starts afresh (tests,
    // and the end of the application).
    void reset();

private:
    Director();
    void applyPendingScene();
    void drawFrame();

    Platform* platform_ = nullptr;
    RefPtr<Scene> running_;
    RefPtr<Scene> pending_;
    bool ended_ = false;
    Size design_{960, 540};
    float contentScale_ = 1;
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    bool headlessFramesWait_ = true;
    unsigned long long frames_ = 0;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<InputDispatcher> input_;
    std::unique_ptr<Renderer> renderer_;
    std::function<void()> onBackground_;
    std::function<void()> onForeground_;
    Color4B clearColor_{0, 0, 0, 255};
};

}  // namespace engine
