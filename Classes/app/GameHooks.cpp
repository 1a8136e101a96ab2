#include "app/GameHooks.h"

#include "app/LoadScene.h"
#include "app/SceneFactory.h"
#include "catalogue/LocalisedStrings.h"
#include "catalogue/PlayerProgress.h"
#include "engine/scene/Director.h"
#include "profile/ProfileManager.h"
#include "services/GameSettings.h"
#include "services/Navigation.h"
#include "services/ResourceManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/TutorialLock.h"

namespace GameHooks {

void install() {
    // The catalogue's texts (condition errors), fonts and tutorial files follow the localised
    // strings; its lookups of what a player unlocks next read the profile.
    LocalisedStrings::setSource(
        [](const char* key) { return ResourceManager::getInstance()->getString(key); });
    LocalisedStrings::setLanguageSource([] {
        return ResourceManager::getInstance()->getCurrentLeng() == ResourceManager::RUSSIAN;
    });
    PlayerProgress::setSource([] { return ProfileManager::getInstance()->getProfile(); });
    TutorialLock::setCheck([] { return TutorialManager::getInstance()->isNowTutorial(); });
    // The tutorials are read again, from the new language's file, when next asked for.
    GameSettings::setLanguageListener([] { TutorialManager::DeleteInstance(); });
    Navigation::setRoutes(
        {[](const std::string& scene) { LoadScene::start()->setNextScene(scene.c_str()); },
         [](const std::string& levelPath, int levelId, const std::string& previousScene) {
             LoadScene::start()->setNextSceneBattle(levelPath, levelId, previousScene);
         },
         [](const std::string& scene) {
             engine::Director::instance().replaceScene(SceneFactory::getScene(scene.c_str()));
         }});
}

void uninstall() {
    LocalisedStrings::setSource({});
    LocalisedStrings::setLanguageSource({});
    PlayerProgress::setSource({});
    TutorialLock::setCheck({});
    GameSettings::setLanguageListener({});
    Navigation::setRoutes({});
}

}  // namespace GameHooks
