#include "robot/RobotGame.h"

#include "app/AppDelegate.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/GameThread.h"
#include "engine/core/Ref.h"
#include "engine/native/DesktopServices.h"
#include "engine/native/NativeBridge.h"
#include "robot/RobotStore.h"

RobotGame::RobotGame(int64_t wallSeconds) {
    launch(wallSeconds);
}

RobotGame::~RobotGame() {
    close();
}

void RobotGame::launch(int64_t wallSeconds) {
    engine::NativeBridge& bridge = engine::NativeBridge::instance();
    if (!bridge.service(engine::store::kService)) {
        const std::string settings =
            engine::Files::instance().fullPath(AppDelegate::kDesktopServicesFile);
        engine::registerDesktopServices(bridge, settings);
        bridge.registerService(std::string(engine::store::kService),
                               std::make_unique<RobotStore>(settings));
    }
    engine::HeadlessDriver::Options options;
    options.wallSeconds = wallSeconds;
    delegate_ = std::make_unique<AppDelegate>();
    driver_ = std::make_unique<engine::HeadlessDriver>(options);
    driver_->start(*delegate_);
    settle(2);
}

void RobotGame::close() {
    if (!driver_)
        return;
    driver_->stepUntilLoaded();
    // The director's scenes go first (each screen saves as it goes), then the singletons.
    driver_.reset();
    delegate_.reset();
    engine::GameThread::instance().runPending();
    engine::TextureCache::instance().removeAll();
    engine::ReleasePool::current().drain();
}

void RobotGame::restart() {
    const int64_t wall = driver_->clock().wallSeconds();
    close();
    launch(wall);
}

void RobotGame::settle(int frames) {
    driver_->step(frames);
    // Headless frames wait for the decodes in flight, so a load asked for in the last frame
    // arrives in the next: the count of frames run here is the same on every machine.
    for (int more = 0;
         more < kMostLoadingFrames && engine::TextureCache::instance().pendingAsyncLoads() > 0;
         ++more) {
        driver_->step();
    }
    answerStore();
}

void RobotGame::answerStore() {
    auto* store = dynamic_cast<RobotStore*>(
        engine::NativeBridge::instance().service(engine::store::kService));
    if (!store || !store->hasOpenPurchases())
        return;
    store->answer();
    driver_->step();
}
