/*
 * Runs the game step by step and owns the running scene together with the scheduler, action and
 * input services. mainLoopStep runs queued work, swaps in a waiting scene, advances time, draws
 * and then drains the release pool, in that order. Scene changes wait in pending_, so a scene is
 * not torn down in the middle of its own update. Events arrive in window pixels and reach the
 * input dispatcher in design units, through the same viewport that places the drawing.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/GameThread.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      input_(std::make_unique<InputDispatcher>()) {}

Director::~Director() {
    // Scenes go first: their nodes unschedule themselves from the services below.
    pending_ = nullptr;
    running_ = nullptr;
}

// The platform is held as a plain pointer and must outlive its use here. The renderer is bound to
// the old platform's backend, so it is dropped and drawFrame builds a new one.
void Director::setPlatform(Platform* platform) {
    platform_ = platform;
    renderer_.reset();
}

// The first scene enters at once; if one already runs, the request waits for the next
// mainLoopStep.
void Director::runWithScene(Scene* scene) {
    if (!scene)
        return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    running_->onEnter();
}

// A later request overwrites an earlier one that is still waiting.
void Director::replaceScene(Scene* scene) {
    if (scene && scene != running_.get())
        pending_ = scene;
}

void Director::end() {
    ended_ = true;
}

void Director::setDesignResolutionSize(Size design) {
    // getViewport divides by both sides, so a size that is not positive is ignored and the old one
    // stays.
    if (design.width > 0 && design.height > 0)
        design_ = design;
}

Viewport Director::getViewport() const {
    Viewport viewport;
    viewport.design = design_;
    viewport.window = platform_ ? platform_->windowPixels() : design_;
    // A window without area would give a scale of zero, so the design size stands in for it.
    if (viewport.window.width <= 0 || viewport.window.height <= 0)
        viewport.window = design_;
    // The smaller ratio makes the whole design area fit, and the offset centres it. A 960x540
    // design in a 1280x800 window gets scale min(1.333, 1.481) = 1.333, covers 1280x720 and is
    // offset by (0, 40).
    viewport.scale =
        std::min(viewport.window.width / design_.width, viewport.window.height / design_.height);
    viewport.offset = {(viewport.window.width - design_.width * viewport.scale) / 2,
                       (viewport.window.height - design_.height * viewport.scale) / 2};
    return viewport;
}

Vec2 Director::windowToDesign(Vec2 pixel) const {
    return getViewport().toDesign(pixel);
}

void Director::startAnimation() {
    animating_ = true;
}

void Director::mainLoopStep(float dt) {
    GameThread::instance().runPending();
    applyPendingScene();
    if (animating_) {
        scheduler_->update(dt);
        actions_->update(dt);
        drawFrame();
    }
    // This runs with animation stopped too, because queued work can still autorelease objects.
    ReleasePool::current().drain();
    // Headless frames are game time: what was asked for so far arrives at the next frame.
    if (headlessFramesWait_ && platform_ && platform_->isHeadless())
        TextureCache::instance().waitForDecodes();
    ++frames_;
}

void Director::applyPendingScene() {
    if (!pending_)
        return;
    // The leaving scene's handlers hear that their touches are over while they still run.
    input_->cancelAllTouches();
    if (running_) {
        // onExit comes before cleanup: the scene hears that it is leaving while its timers and
        // actions still exist.
        running_->onExit();
        running_->cleanup();
    }
    // A scene asked for during the old one's exit wins over the one that was waiting.
    RefPtr<Scene> leaving = std::move(running_);
    running_ = std::move(pending_);
    // Cleared before onEnter, so a scene requested from inside onEnter stays waiting for the next
    // step.
    pending_ = nullptr;
    // Gives up the old scene's reference before the new scene enters.
    leaving = nullptr;
    running_->onEnter();
}

void Director::drawFrame() {
    if (!platform_)
        return;
    RenderBackend& backend = platform_->renderer();
    // The platform may hand out a different backend from one frame to the next; the renderer keeps
    // its backend for life and has to be rebuilt then.
    if (!renderer_ || &renderer_->backend() != &backend) {
        renderer_ = std::make_unique<Renderer>(backend);
    }
    renderer_->beginFrame(getViewport(), clearColor_);
    if (running_)
        running_->visit(*renderer_, Transform{}, 255);
    renderer_->endFrame();
}

void Director::handleEvent(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::TouchBegan:
            input_->touchBegan(event.touchId, windowToDesign(event.position));
            break;
        case Type::TouchMoved:
            input_->touchMoved(event.touchId, windowToDesign(event.position));
            break;
        case Type::TouchEnded:
            input_->touchEnded(event.touchId, windowToDesign(event.position));
            break;
        case Type::TouchCancelled:
            input_->touchCancelled(event.touchId, windowToDesign(event.position));
            break;
        case Type::KeyPressed:
            input_->keyPressed(event.keyCode);
            break;
        case Type::KeyReleased:
            input_->keyReleased(event.keyCode);
            break;
        case Type::Wheel:
            input_->wheel(windowToDesign(event.position), event.amount);
            break;
        case Type::Background:
            // Animation stops before the callback runs, so the callback has the last word.
            // mainLoopStep still runs queued work and scene changes meanwhile.
            stopAnimation();
            if (onBackground_)
                onBackground_();
            break;
        case Type::Foreground:
            startAnimation();
            if (onForeground_)
                onForeground_();
            break;
        case Type::Resized:
            // The letter-boxing is worked out afresh every frame.
            break;
        case Type::Quit:
            end();
            break;
    }
}

void Director::reset() {
    pending_ = nullptr;
    if (running_) {
        running_->onExit();
        running_->cleanup();
        running_ = nullptr;
    }
    // Autoreleased nodes must die before the services are replaced, because their destructors
    // unschedule from the current scheduler and action manager.
    ReleasePool::current().drain();
    TextureCache::instance().cancelAsyncLoads();
    scheduler_ = std::make_unique<Scheduler>();
    actions_ = std::make_unique<ActionManager>();
    input_ = std::make_unique<InputDispatcher>();
    renderer_.reset();
    platform_ = nullptr;
    onBackground_ = nullptr;
    onForeground_ = nullptr;
    ended_ = false;
    design_ = {960, 540};
    contentScale_ = 1;
    interval_ = 1.0 / 60;
    animating_ = true;
    headlessFramesWait_ = true;
    frames_ = 0;
    clearColor_ = {0, 0, 0, 255};
}

}  // namespace engine
