#include "ui/InterfaceHooks.h"

#include "app/ResourceManager.h"
#include "app/SplashScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "profile/ProfileManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/Toast.h"

namespace {

// The layer of the running scene (its first child), or null.
engine::Layer* runningLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? dynamic_cast<engine::Layer*>(scene->getChildAt(0)) : nullptr;
}

}  // namespace

namespace InterfaceHooks {

void install() {
    ProfileManager::setToastHook([](const std::string& stringKey) {
        if (engine::Layer* layer = runningLayer())
            Toast::show(layer, ResourceManager::getInstance()->getString(stringKey.c_str()));
    });
    SplashScene::setBackConfirmation([](engine::Layer* layer, std::function<void()> confirm) {
        ConfirmationWindow::create(layer)->setOnConfirmClickListener(std::move(confirm));
    });
}

void uninstall() {
    ProfileManager::setToastHook({});
    SplashScene::setBackConfirmation({});
}

}  // namespace InterfaceHooks
