// Sound effects through SDL_mixer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio final : public AudioBackend {
public:
    // Opens the sound device; without one (logged) every call plays nothing.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool preload(const std::string& path) override;
    unsigned play(const std::string& path, bool loop) override;
    void stop(unsigned id) override;
    void pauseAll() override;
    void resumeAll() override;
    void unload(const std::string& path) override;
    void unloadAll() override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    Mix_Chunk* chunk(const std::string& path);

    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::vector<unsigned> channelPlays_;  // the play id each channel last started
    unsigned nextId_ = 1;
};

}  // namespace engine
