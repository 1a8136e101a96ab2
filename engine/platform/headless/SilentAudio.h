// Sound for a machine without a sound device: plays nothing, remembers what it was asked to play.
#pragma once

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

    const std::vector<Play>& plays() const { return plays_; }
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
};

}  // namespace engine
