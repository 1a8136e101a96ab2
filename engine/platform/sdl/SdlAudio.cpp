/*
 * Plays sound effects on the mixer's channels and one music track on its music stream. An effect
 * is read from its file on first use and kept by path; every successful play gets a fresh id,
 * noted against the channel that carries it, and stopping looks the id up there. Once another play
 * has taken the channel, the old id matches nothing. If the device cannot be opened, open_ stays
 * false and no effect, channel or track is ever held, so the calls come back with nothing done.
 */
#include "sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Negative times count as 0. 0.25 gives 250, while anything under half a millisecond rounds to 0,
// which means no fade.
int milliseconds(double seconds) {
    return static_cast<int>(std::lround(std::max(seconds, 0.0) * 1000));
}

}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlAudio::MusicDeleter::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("No sound: %s", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("No sound: %s", Mix_GetError());
        // The destructor does nothing while open_ is false, so the subsystem is given back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by the number of channels the mixer really granted; 0 marks a channel with no play to
    // stop.
    channelPlays_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
}

SdlAudio::~SdlAudio() {
    if (!open_)
        return;
    // Effects and music must be freed while the mixer is still open, so both go before
    // Mix_CloseAudio.
    unloadAll();
    Mix_HaltMusic();
    music_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    if (auto found = chunks_.find(path); found != chunks_.end())
        return found->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log("Sound %s cannot be read: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[path].reset(chunk);
    return chunk;
}

bool SdlAudio::preload(const std::string& path) {
    return open_ && chunk(path);
}

unsigned SdlAudio::play(const std::string& path, bool loop) {
    if (!open_)
        return 0;
    Mix_Chunk* sound = chunk(path);
    if (!sound)
        return 0;
    // Channel -1 takes any free one, and -1 loops repeat without end. With every channel busy the
    // call fails and the sound is dropped.
    const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= channelPlays_.size()) {
        log("Sound %s not played: %s", path.c_str(), Mix_GetError());
        return 0;
    }
    const unsigned id = nextId_++;
    channelPlays_[static_cast<size_t>(channel)] = id;
    return id;
}

void SdlAudio::stop(unsigned id) {
    if (id == 0)
        return;
    // A sound that ends by itself leaves its id here; halting its idle channel then does no harm.
    for (size_t channel = 0; channel < channelPlays_.size(); ++channel) {
        if (channelPlays_[channel] == id) {
            Mix_HaltChannel(static_cast<int>(channel));
            channelPlays_[channel] = 0;
        }
    }
}

void SdlAudio::pauseAll() {
    if (open_)
        Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
    if (open_)
        Mix_Resume(-1);
}

void SdlAudio::unload(const std::string& path) {
    auto found = chunks_.find(path);
    if (found == chunks_.end())
        return;
    // Channels that last carried this effect are halted and their ids forgotten before the erase
    // frees its samples.
    for (size_t channel = 0; channel < channelPlays_.size(); ++channel) {
        if (Mix_GetChunk(static_cast<int>(channel)) == found->second.get()) {
            Mix_HaltChannel(static_cast<int>(channel));
            channelPlays_[channel] = 0;
        }
    }
    chunks_.erase(found);
}

void SdlAudio::unloadAll() {
    if (open_)
        Mix_HaltChannel(-1);
    chunks_.clear();
    channelPlays_.assign(channelPlays_.size(), 0);
}

void SdlAudio::setEffectsVolume(float volume) {
    if (open_)
        Mix_Volume(-1, mixerVolume(volume));
}

bool SdlAudio::playMusic(const std::string& path, double fadeInSeconds) {
    if (!open_)
        return false;
    // Halted first: freeing a track that is still fading out would wait for its fade.
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (!music_) {
        log("Music %s cannot be read: %s", path.c_str(), Mix_GetError());
        return false;
    }
    if (Mix_FadeInMusic(music_.get(), -1, milliseconds(fadeInSeconds)) != 0) {
        log("Music %s not played: %s", path.c_str(), Mix_GetError());
        music_.reset();
        return false;
    }
    if (Mix_PlayingMusic() != 0)
        log("Music %s is playing", path.c_str());
    return true;
}

void SdlAudio::stopMusic(double fadeOutSeconds) {
    if (!open_ || Mix_PlayingMusic() == 0)
        return;
    const int fade = milliseconds(fadeOutSeconds);
    // A paused track would never finish its fade.
    if (fade == 0 || Mix_PausedMusic() != 0 || Mix_FadeOutMusic(fade) == 0)
        Mix_HaltMusic();
}

// A paused track still counts as playing, and so does one that is fading out.
bool SdlAudio::isMusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0;
}

void SdlAudio::pauseMusic() {
    if (open_)
        Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_)
        Mix_ResumeMusic();
}

bool SdlAudio::isMusicPaused() const {
    return open_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0;
}

void SdlAudio::setMusicVolume(float volume) {
    if (open_)
        Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace engine
