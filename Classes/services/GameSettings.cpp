/*
 * Passes each setting between the saved profile and the manager that acts on it. Setters write the
 * profile, save it and then switch the manager, while getters ask the manager, so they tell what
 * is in effect now rather than what is saved.
 */
#include "services/GameSettings.h"

#include "engine/app/Application.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "services/MusicManager.h"
#include "services/SoundManager.h"

namespace GameSettings {

namespace {

Profile& profile() {
    return *ProfileManager::getInstance()->getProfile();
}

// A static inside a function is built on first use, so a listener can be set at any point of the
// start-up.
std::function<void()>& languageListener() {
    static std::function<void()> listener;
    return listener;
}

}  // namespace

void applySaved() {
    SoundManager::getInstance()->setEffectsEnabled(profile().isSoundOn());
    MusicManager::getInstance()->setEnabled(profile().isMusicOn());
    const std::string& language = profile().getLanguage();
    // With no language saved, the resource manager keeps its own choice. Any saved value other
    // than "ru" means English.
    if (engine::Application::options().language.empty() && !language.empty()) {
        ResourceManager::getInstance()->setLocal(language == "ru" ? ResourceManager::RUSSIAN
                                                                  : ResourceManager::ENGLISH);
    }
}

bool isMusicOn() {
    return MusicManager::getInstance()->isEnabled();
}

void setMusicOn(bool on) {
    profile().setMusicOn(on);
    profile().saveToSd();
    MusicManager::getInstance()->setEnabled(on);
}

bool isSoundOn() {
    return SoundManager::getInstance()->isEffectsEnabled();
}

void setSoundOn(bool on) {
    profile().setSoundOn(on);
    profile().saveToSd();
    SoundManager::getInstance()->setEffectsEnabled(on);
}

ResourceManager::LENGUAGE getLanguage() {
    return ResourceManager::getInstance()->getCurrentLeng();
}

void setLanguage(ResourceManager::LENGUAGE language) {
    profile().setLanguage(language == ResourceManager::RUSSIAN ? "ru" : "en");
    profile().saveToSd();
    ResourceManager::getInstance()->setLocal(language);
    // Told last, so that it already finds the new language in effect. Calling an empty function
    // would throw, hence the test.
    if (languageListener())
        languageListener()();
}

void setLanguageListener(std::function<void()> listener) {
    languageListener() = std::move(listener);
}

}  // namespace GameSettings
