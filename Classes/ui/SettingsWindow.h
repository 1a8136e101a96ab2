// The settings window: music, sound effects and the language.
#pragma once

#include <functional>

#include "services/ResourceManager.h"
#include "ui/WindowView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class SoundMenuItem;

// A window of three rows: music on or off, sound effects on or off, and English or Russian. A
// switch takes effect and is saved at once. Choosing the other language saves it and calls
// `reload`, which builds the screen again in that language. The close button (and the back key,
// through close()) removes it. Make it with engine::makeAutoreleased on the screen's layer (the
// layer holds it).
class SettingsWindow : public WindowView {
public:
    SettingsWindow(engine::Layer* layer, std::function<void()> reload);

    // Called once the window has gone, however it was closed.
    void setOnClosed(std::function<void()> closed) { onClosed_ = std::move(closed); }

    void toggleMusic();
    void toggleSound();
    // Nothing happens for the language already shown.
    void chooseLanguage(ResourceManager::LENGUAGE language);
    void remove() override;

    SoundMenuItem* getMusicSwitch() const { return musicSwitch_; }
    SoundMenuItem* getSoundSwitch() const { return soundSwitch_; }
    SoundMenuItem* getLanguageButton(ResourceManager::LENGUAGE language) const {
        return language == ResourceManager::RUSSIAN ? russian_ : english_;
    }

private:
    // The row's band, its icon and its name (ending by `nameEnd`); the icon is returned.
    engine::Sprite* addRow(float y, const char* icon, const char* name, float nameEnd);
    SoundMenuItem* addButton(engine::Vec2 at, const char* picture, std::function<void()> press);
    void addLanguage(float x, float y, ResourceManager::LENGUAGE language, const char* name);
    // Every switch, icon and language button as the settings stand.
    void showSettings();

    std::function<void()> reload_;
    std::function<void()> onClosed_;
    // Children, kept by the node tree.
    engine::Sprite* musicIcon_ = nullptr;
    engine::Sprite* soundIcon_ = nullptr;
    SoundMenuItem* musicSwitch_ = nullptr;
    SoundMenuItem* soundSwitch_ = nullptr;
    SoundMenuItem* english_ = nullptr;
    SoundMenuItem* russian_ = nullptr;
    bool removed_ = false;
};
