#include "app/AppDelegate.h"

#include "app/GameHooks.h"
#include "app/InterfaceHooks.h"
#include "app/LoadScene.h"
#include "app/SaveCommands.h"
#include "app/SceneFactory.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/PowersManager.h"
#include "engine/core/Files.h"
#include "engine/native/DesktopServices.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "profile/BillingManager.h"
#include "profile/BillingNative.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileStorage.h"
#include "profile/ProgressesManager.h"
#include "profile/SaveFileRules.h"
#include "profile/TrainingManager.h"
#include "services/GameSettings.h"
#include "services/MusicManager.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60;

// The desktop services are registered only when the bridge has no analytics service, so a platform
// that brings its own keeps it. The check is repeated on each return to the foreground, because
// this function also runs then.
void startAnalyticsSession() {
    engine::NativeBridge& bridge = engine::NativeBridge::instance();
    if (!bridge.service(engine::analytics::kService)) {
        engine::registerDesktopServices(
            bridge, engine::Files::instance().fullPath(AppDelegate::kDesktopServicesFile));
    }
    bridge.call(engine::analytics::kService, engine::analytics::kStartSession);
}

void endAnalyticsSession() {
    engine::NativeBridge::instance().call(engine::analytics::kService,
                                          engine::analytics::kEndSession);
}

}  // namespace

AppDelegate::~AppDelegate() {
    SaveFileRules::setKnownIdsSource({});
    InterfaceHooks::uninstall();
    GameHooks::uninstall();
    TutorialManager::DeleteInstance();
    TrainingManager::DeleteInstance();
    BillingManager::DeleteInstance();
    ProfileManager::DeleteInstance();
    ProgressesManager::DeleteInstance();
    PowersManager::DeleteInstance();
    GameManager::DeleteInstance();
    MusicManager::DeleteInstance();
    SoundManager::DeleteInstance();
    ResourceManager::DeleteInstance();
    DictionaryCache::DeleteInstance();
}

void AppDelegate::applicationDidFinishLaunching() {
    startAnalyticsSession();
    // The shop reaches the platform's store through its billing handle.
    BillingNative::buildNative(engine::NativeBridge::instance());
    // Profile toasts and the title screen's back-key question go through the interface toolkit.
    InterfaceHooks::install();
    // The lower layers' ways to what they may not know (strings, language, routing...).
    GameHooks::install();
    ResourceManager::getInstance();
    GameManager::getInstance();
    // Saves cut short by a kill in an earlier run leave their temporaries beside the save file.
    ProfileStorage::removeStaleTemporaries();
    // The loader holds the save file to the ids of the game's data.
    SaveFileRules::setKnownIdsSource(SaveCommands::knownIds);
    ProfileManager::getInstance();
    // The player's switches and language, before anything is shown or heard.
    GameSettings::applySaved();

    engine::Director& director = engine::Director::instance();
    director.setAnimationInterval(kFrameInterval);
    engine::Scene* loading = SceneFactory::getScene("scene_load");
    director.runWithScene(loading);
    auto* loader = static_cast<LoadScene*>(loading->getChildAt(0));
    if (firstStage_.empty()) {
        loader->setNextScene("splash");
    } else {
        loader->setNextSceneBattle(firstStage_, LevelConfig(firstStage_).getId());
    }
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    MusicManager::getInstance()->pause();
    SoundManager::getInstance()->setInBackground(true);
    endAnalyticsSession();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    MusicManager::getInstance()->resume();
    SoundManager::getInstance()->setInBackground(false);
    ProgressesManager::getInstance()->updateAll();
    startAnalyticsSession();
}

const char* AppDelegate::demoScript() {
    // A new player's first minutes, following the tutorials: the barracks, a marine trained at
    // once, the whole army on the rally grid, the campaign map, the first stage and its battle.
    return R"(# the loading screen, the title screen, play, and the base screen
screenshot 01-loading.png
wait-loads
frames 2
screenshot 02-title.png
tap 480 215
wait-loads
frames 30
screenshot 03-base.png
# the barracks: its menu, its window, a marine ordered
tap 150 90
frames 30
tap 280 254
frames 30
screenshot 04-barracks.png
tap 160 284
frames 30
# the marine's bar over the barracks, finished at once for a diamond
tap 200 220
frames 30
tap 420 220
frames 30
tap 480 142
frames 30
# the rally point: the four marines dragged onto the grid, the army deployed
tap 505 170
frames 30
tap 585 274
frames 30
drag 280 349 550 252 20
frames 20
drag 280 349 614 252 20
frames 20
drag 280 349 550 188 20
frames 20
drag 280 349 614 188 20
frames 20
screenshot 05-rally.png
tap 685 61
frames 30
# the campaign map, the first group's stages, the first stage's deployment
tap 873 53
wait-loads
frames 30
screenshot 06-campaign-map.png
tap 150 180
frames 30
screenshot 07-stages.png
tap 163 290
wait-loads
frames 30
screenshot 08-deployment.png
# the battle under way
tap 480 270
frames 600
screenshot 09-battle.png
)";
}
