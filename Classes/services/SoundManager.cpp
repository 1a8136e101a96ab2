/*
 * Keeps a table of effects by key and turns requests into calls on the platform's audio. Loading
 * fills the table and preloads the files; playing looks the key up there, so a key must be loaded
 * first, except through playNotLoadUnitSound, which takes its path from the unit sound list. Two
 * separate reasons to hold the effects, the battle's pause and the background, meet in applyPause.
 * Without a platform the table is still kept.
 */
#include "services/SoundManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "services/UnitSoundConfig.h"

namespace {

std::unique_ptr<SoundManager> instance;

// The platform's audio, or null when no platform is set.
engine::AudioBackend* audio() {
    engine::Platform* platform = engine::Director::instance().getPlatform();
    return platform ? &platform->audio() : nullptr;
}

std::string fullPath(const std::string& path) {
    // An empty path stays empty and is not looked up among the files.
    return path.empty() ? std::string() : engine::Files::instance().fullPath(path);
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!instance)
        instance.reset(new SoundManager());
    return instance.get();
}

bool SoundManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    instance.reset();
    return existed;
}

SoundManager::SoundManager() : unitSounds_(std::make_unique<UnitSoundConfig>()) {}

SoundManager::~SoundManager() {
    removeAllSounds();
}

const SoundManager::Sound* SoundManager::find(const std::string& key) const {
    for (const Sound& sound : sounds_) {
        if (sound.key == key)
            return &sound;
    }
    return nullptr;
}

void SoundManager::loadSound(const std::string& key, const std::string& path) {
    // The first file wins, so units of the same kind can ask for their sounds again at no cost.
    if (find(key))
        return;
    if (engine::AudioBackend* backend = audio())
        backend->preload(fullPath(path));
    sounds_.push_back(Sound{key, path});
}

void SoundManager::loadSounds(const engine::Dictionary* dictionary) {
    const engine::Array* sounds = dictionary ? dictionary->arrayValue("sounds") : nullptr;
    if (!sounds)
        return;
    for (const engine::Value& entry : *sounds) {
        const engine::Dictionary* sound = entry.asDictionary();
        if (!sound)
            continue;
        const std::string& key = sound->stringValue("key");
        const std::string& path = sound->stringValue("path");
        engine::log("Load sound = %s, path = %s", key.c_str(), path.c_str());
        loadSound(key, path);
    }
}

void SoundManager::loadUnitSounds(const std::string& unitName) {
    loadSound(unitName + "_attack", unitSounds_->getAttackPathForUnit(unitName));
    loadSound(unitName + "_die", unitSounds_->getDiePathForUnit(unitName));
    loadSound(unitName + "_stay", unitSounds_->getStayPathForUnit(unitName));
    loadSound(unitName + "_run", unitSounds_->getRunPathForUnit(unitName));
}

unsigned SoundManager::play(const std::string& key, bool loop) {
    const Sound* sound = find(key);
    if (!sound) {
        engine::log("Sound with key - %s not found", key.c_str());
        return 0;
    }
    engine::AudioBackend* backend = audio();
    // While effects are off the platform is not asked at all, so a loop requested then does not
    // begin when they are switched on again.
    return backend && enabled_ ? backend->play(fullPath(sound->path), loop) : 0;
}

void SoundManager::playSound(const std::string& key) {
    play(key, false);
}

unsigned SoundManager::playSoundLoop(const std::string& key) {
    return play(key, true);
}

unsigned SoundManager::playNotLoadUnitSound(const std::string& unitName, const std::string& action,
                                            bool loop) {
    // The table is not consulted, so this works for a unit whose sounds were never loaded for the
    // screen.
    engine::AudioBackend* backend = audio();
    const std::string path = unitSounds_->getPathForUnit(unitName, action);
    return backend && enabled_ ? backend->play(fullPath(path), loop) : 0;
}

void SoundManager::stopPlay(unsigned id) {
    if (engine::AudioBackend* backend = audio())
        backend->stop(id);
}

void SoundManager::pauseAllEffects() {
    pausedByBattle_ = true;
    applyPause();
}

void SoundManager::unpauseAllEffects() {
    pausedByBattle_ = false;
    applyPause();
}

void SoundManager::setInBackground(bool background) {
    inBackground_ = background;
    applyPause();
}

void SoundManager::applyPause() const {
    engine::AudioBackend* backend = audio();
    if (!backend)
        return;
    // Either reason is enough to hold the effects. If the app goes to the background during a
    // battle pause and comes back, pausedByBattle_ is still true and they stay held until
    // unpauseAllEffects.
    if (pausedByBattle_ || inBackground_)
        backend->pauseAll();
    else
        backend->resumeAll();
}

void SoundManager::setEffectsEnabled(bool enabled) {
    enabled_ = enabled;
    if (engine::AudioBackend* backend = audio())
        backend->setEffectsVolume(enabled ? 1.0f : 0.0f);
}

void SoundManager::removeAllSounds() {
    // The files are unloaded before the table is emptied, since their paths are known only from
    // it. They are resolved through fullPath, as in loadSound, so that the platform gets the same
    // names.
    if (engine::AudioBackend* backend = audio()) {
        for (const Sound& sound : sounds_)
            backend->unload(fullPath(sound.path));
    }
    sounds_.clear();
}
