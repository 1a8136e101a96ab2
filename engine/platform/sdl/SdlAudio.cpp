/*
 * Plays sounds through SDL_mixer, loading each file once into chunks_ and giving each play its own
 * id. channelPlays_ holds, for each mixer channel, the id last started there, so stop finds the
 * channel by id, and an old id matches nothing once its channel is reused. When the device cannot
 * be opened, play and preload refuse.
 */
#include "sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
}

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("No sound: %s", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("No sound: %s", Mix_GetError());
        // Balances the SDL_InitSubSystem above, because the destructor returns early when the
        // device did not open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by the number of channels the mixer reports, not by the number asked for.
    channelPlays_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
}

SdlAudio::~SdlAudio() {
    if (!open_)
        return;
    // Chunks have to be freed while the mixer is still open.
    unloadAll();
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
    // Channel -1 asks for any free one; when all are busy the call returns -1 and play gives 0. A
    // loop count of -1 repeats until halted, 0 plays once.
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
    // Idle channels hold 0, so searching for it would match them.
    if (id == 0)
        return;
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
    // Channels using this chunk are halted and their ids cleared before erase frees it.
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

}  // namespace engine
