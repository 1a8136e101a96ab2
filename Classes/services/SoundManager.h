// Short sound effects played by key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

class UnitSoundConfig;

// Singleton: preloads the effects of the screen being shown, keeps their key-to-file table and
// plays them through the platform's audio. With no platform (some tests) nothing is played.
// Game thread only.
class SoundManager {
public:
    // One effect of the table.
    struct Sound {
        std::string key;
        std::string path;
    };

    static SoundManager* getInstance();
    // Destroys the manager, unloading every effect; true if there was one.
    static bool DeleteInstance();
    virtual ~SoundManager();

    // Preloads the file and remembers it under the key; a key already known keeps its first
    // file and nothing is loaded.
    void loadSound(const std::string& key, const std::string& path);
    // Every {"key", "path"} of the dictionary's "sounds" array; null or no array does nothing.
    void loadSounds(const engine::Dictionary* dictionary);
    // The four effects of a unit kind: name + "_attack", "_die", "_stay", "_run".
    void loadUnitSounds(const std::string& unitName);

    // Plays the key's effect once; an unknown key logs and plays nothing.
    void playSound(const std::string& key);
    // Plays it looping; the sound's id, 0 for an unknown key.
    unsigned playSoundLoop(const std::string& key);
    // Plays a unit's effect for an action straight from the unit sound list; the sound's id.
    unsigned playNotLoadUnitSound(const std::string& unitName, const std::string& action,
                                  bool loop);
    void stopPlay(unsigned id);
    // The battle's pause menu holds every effect still, and lets them go on.
    void pauseAllEffects();
    void unpauseAllEffects();
    // The app in the background holds every effect still too, until it comes back (effects the
    // battle's pause holds stay held).
    void setInBackground(bool background);
    // The player's sound switch: while off, nothing plays (a play asked for gives id 0) and the
    // effects already playing, loops among them, fall silent; on again, they are heard.
    void setEffectsEnabled(bool enabled);
    bool isEffectsEnabled() const { return enabled_; }
    // Unloads every effect of the table and empties it.
    void removeAllSounds();

    const std::vector<Sound>& getSounds() const { return sounds_; }

private:
    SoundManager();
    const Sound* find(const std::string& key) const;
    unsigned play(const std::string& key, bool loop);

    // Pauses or resumes the platform's effects as the two reasons to hold them say.
    void applyPause() const;

    std::vector<Sound> sounds_;
    std::unique_ptr<UnitSoundConfig> unitSounds_;
    bool enabled_ = true;
    bool pausedByBattle_ = false;
    bool inBackground_ = false;
};
