#include "app/GameHooks.h"

#include "app/LoadScene.h"
#include "app/SceneFactory.h"
#include "engine/scene/Director.h"
#include "services/Navigation.h"

namespace GameHooks {

void install() {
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
    Navigation::setRoutes({});
}

}  // namespace GameHooks
