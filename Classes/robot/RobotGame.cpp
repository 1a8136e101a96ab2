#include "robot/RobotGame.h"

#include <chrono>
#include <thread>

#include "app/AppDelegate.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/GameThread.h"
#include "engine/core/Plist.h"
#include "engine/core/Ref.h"
#include "engine/native/DesktopServices.h"
#include "engine/native/NativeBridge.h"
#include "profile/BillingManager.h"

namespace {

// How long the robot waits for the sandbox store's answer, in real seconds.
constexpr double kLongestStoreWait = 5;

// The shipped settings of the desktop's services, with the store answering at once.
std::string robotServices() {
    const std::string path = engine::Files::instance().writableFolder() + RobotGame::kServicesFile;
    engine::RefPtr<engine::Dictionary> settings = engine::plist::readFile(
        engine::Files::instance().fullPath(AppDelegate::kDesktopServicesFile));
    if (!settings)
        settings = engine::makeRef<engine::Dictionary>();
    engine::RefPtr<engine::Dictionary> store = settings->dictionaryValue("store");
    if (!store) {
        store = engine::makeRef<engine::Dictionary>();
        settings->set("store", store);
    }
    store->set("purchase_delay", 0);
    engine::plist::writeFile(*settings, path);
    return path;
}

}  // namespace

RobotGame::RobotGame(int64_t wallSeconds) {
    launch(wallSeconds);
}

RobotGame::~RobotGame() {
    close();
}

void RobotGame::launch(int64_t wallSeconds) {
    engine::NativeBridge& bridge = engine::NativeBridge::instance();
    if (!bridge.service(engine::store::kService))
        engine::registerDesktopServices(bridge, robotServices());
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
    awaitStore();
}

void RobotGame::awaitStore() {
    const BillingManager* billing = BillingManager::getInstance();
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongestStoreWait);
    while (billing->hasOpenPurchases() && std::chrono::steady_clock::now() < deadline) {
        if (engine::GameThread::instance().hasPending()) {
            driver_->step();
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}
