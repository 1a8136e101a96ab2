// The button that opens the settings window, on the title screen and on the base.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class IShowHideListener;
class SettingsWindow;
class SoundMenuItem;

// Added to a screen's layer with its centre at `centre`. A press opens the settings window over
// the screen, unless a tutorial runs, another window stands over the screen or the open check
// says no. After a change of language the screen `screen` (a scene name) is built again through the
// loading screen, and the window opens again on it, in the new language.
class SettingsButton : public engine::Layer {
public:
    static constexpr float kSize = 64;

    SettingsButton(engine::Layer* layer, engine::Vec2 centre, std::string screen, int zOrder);

    // Asked on each press: true while the window may open (not owned by the button).
    void setOpenCheck(std::function<bool()> check) { canOpen_ = std::move(check); }
    // Told when the window opens and when it goes, so the screen can freeze what lies beneath
    // (not owned; null for none).
    void setWindowListener(IShowHideListener* listener) { windowListener_ = listener; }

    // The button's press.
    void open();

    SettingsWindow* getWindow() const { return window_.get(); }
    SoundMenuItem* getButton() const { return button_; }

private:
    void reload();

    engine::Layer* parent_;
    std::string screen_;
    std::function<bool()> canOpen_;
    IShowHideListener* windowListener_ = nullptr;
    // A child of the button, kept by the node tree.
    SoundMenuItem* button_;
    // Held while on screen: it lives on the screen's layer.
    engine::RefPtr<SettingsWindow> window_;
};
