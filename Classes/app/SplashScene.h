// The title screen: background, logo and the play button.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
}
class SettingsButton;

// The layer of the "splash" scene. Play goes through the loading screen to the base; the button
// at the top right opens the settings window. The back key and backspace close that window, or
// else ask whether to leave, through the opener installed with setBackConfirmation (the
// confirmation window installs it); until one is installed they do nothing. Leaving its screen
// destroys ProfileManager and ProgressesManager.
class SplashScene : public engine::Layer {
public:
    // Opens a yes/no question over `layer` asking `question`, whose yes calls `confirm` and
    // whose buttons keep clear of `keepClear` (world points: the play button).
    using ConfirmationOpener =
        std::function<void(engine::Layer* layer, const std::string& question,
                           engine::Rect keepClear, std::function<void()> confirm)>;

    SplashScene();
    ~SplashScene() override;

    // The play button's callback; the sender is not used.
    void play(void* sender);
    // Ends the application.
    void backClickConfirm();

    void onKeyReleased(int keyCode) override;
    void update(float dt) override;

    // Installs how the back-key question is asked (an empty function removes it).
    static void setBackConfirmation(ConfirmationOpener opener);

    SettingsButton* getSettingsButton() const { return settings_; }

private:
    // Children, kept by the node tree.
    SettingsButton* settings_ = nullptr;
    engine::MenuItem* playButton_ = nullptr;
};
