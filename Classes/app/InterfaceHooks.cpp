/*
 * Hands ProfileManager and SplashScene one callback each, through which they show a toast or a
 * confirmation window without naming those classes; uninstall puts empty functions in their place.
 */
#include "app/InterfaceHooks.h"

#include "app/SplashScene.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/RunningLayer.h"
#include "ui/Toast.h"

namespace InterfaceHooks {

void install() {
    ProfileManager::setToastHook([](const std::string& stringKey) {
        // Without a running layer the toast is dropped, not kept for later.
        if (engine::Layer* layer = RunningLayer::get())
            Toast::show(layer, ResourceManager::getInstance()->getString(stringKey.c_str()));
    });
    SplashScene::setBackConfirmation([](engine::Layer* layer, const std::string& question,
                                        engine::Rect keepClear, std::function<void()> confirm) {
        ConfirmationWindow* window = ConfirmationWindow::create(layer);
        window->setQuestion(question);
        window->keepClearOf(keepClear);
        // The callback belongs to this call alone, so it is moved into the window.
        window->setOnConfirmClickListener(std::move(confirm));
    });
}

void uninstall() {
    ProfileManager::setToastHook({});
    SplashScene::setBackConfirmation({});
}

}  // namespace InterfaceHooks
