// Sound for a machine without a sound device: plays nothing, remembers what it was asked to play
// (effects and music), so that tests can count it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class SilentAudio final : public AudioBackend {
public:
    // One accepted request to play.
    struct Play {
        std::string path;
        bool loop;
        unsigned id;
    };

    // A missing or unreadable file logs and is refused, as a real device would refuse it.
    bool preload(const std::string& path) override;
    unsigned play(const std::string& path, bool loop) override;
    void stop(unsigned id) override;
    void pauseAll() override { paused_ = true; }
    void resumeAll() override { paused_ = false; }
    void unload(const std::string& path) override { loaded_.erase(path); }
    void unloadAll() override { loaded_.clear(); }
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

    // A fade out takes its time on the engine's clock (the driver's, headless), held while the
    // track is paused.
    bool playMusic(const std::string& path, double fadeInSeconds) override;
    void stopMusic(double fadeOutSeconds) override;
    bool isMusicPlaying() const override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPaused() const override { return isMusicPlaying() && musicPaused_; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    const std::vector<Play>& plays() const { return plays_; }
    // Every track started, in order, and the one playing now, fading out too (empty for none).
    const std::vector<std::string>& musicPlays() const { return musicPlays_; }
    std::string music() const { return isMusicPlaying() ? music_ : std::string(); }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    const std::vector<unsigned>& stopped() const { return stopped_; }
    bool isPaused() const { return paused_; }
    bool isLoaded(const std::string& path) const { return loaded_.count(path) > 0; }

private:
    bool readable(const std::string& path) const;

    std::set<std::string> loaded_;
    std::vector<Play> plays_;
    std::vector<unsigned> stopped_;
    bool paused_ = false;
    unsigned nextId_ = 1;
    float effectsVolume_ = 1;
    std::vector<std::string> musicPlays_;
    std::string music_;
    bool musicPaused_ = false;
    // While fading out: when the fade ends, or, paused, how much of it is left.
    std::optional<double> fadeEnd_;
    double fadeLeft_ = 0;
    float musicVolume_ = 1;
};

}  // namespace engine
