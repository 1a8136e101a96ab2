/*
 * Hands the profile and the title screen a function each to call later, and replaces both with
 * empty ones on uninstall().
 */
#include "ui/InterfaceHooks.h"

#include "app/ResourceManager.h"
#include "app/SplashScene.h"
#include "profile/ProfileManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/RunningLayer.h"
#include "ui/Toast.h"

namespace InterfaceHooks {

void install() {
    ProfileManager::setToastHook([](const std::string& stringKey) {
        // Looked up for each toast, as the running scene changes; with no layer the toast is
        // dropped.
        if (engine::Layer* layer = RunningLayer::get())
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
