// Sound effects through SDL_mixer's channels, music through its music stream.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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
    void setEffectsVolume(float volume) override;

    bool playMusic(const std::string& path, double fadeInSeconds) override;
    void stopMusic(double fadeOutSeconds) override;
    bool isMusicPlaying() const override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPaused() const override;
    void setMusicVolume(float volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const;
    };

    Mix_Chunk* chunk(const std::string& path);

    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::vector<unsigned> channelPlays_;  // the play id each channel last started
    // The track last started; the mixer's stream plays it, or did until it faded out.
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    unsigned nextId_ = 1;
};

}  // namespace engine
