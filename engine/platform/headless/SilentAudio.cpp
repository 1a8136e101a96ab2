/*
 * Keeps records in place of sound: a readable effect is listed and numbered, and music is a track
 * name with an optional fade end. No timer ends a fade. Instead isMusicPlaying compares the clock
 * with the fade's end when asked, and pausing relies on its answer.
 */
#include "headless/SilentAudio.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

bool SilentAudio::readable(const std::string& path) const {
    if (loaded_.count(path))
        return true;
    std::ifstream file(path, std::ios::binary);
    // The peek also refuses a file that opens but holds no bytes.
    if (!file || file.peek() == std::ifstream::traits_type::eof()) {
        log("Sound %s cannot be read", path.c_str());
        return false;
    }
    return true;
}

bool SilentAudio::preload(const std::string& path) {
    if (!readable(path))
        return false;
    loaded_.insert(path);
    return true;
}

unsigned SilentAudio::play(const std::string& path, bool loop) {
    if (!preload(path))
        return 0;
    // Ids start at 1, leaving 0 for a refusal, which stop ignores.
    plays_.push_back({path, loop, nextId_});
    return nextId_++;
}

bool SilentAudio::playMusic(const std::string& path, double) {
    // Cleared before the check, so a refused track still ends the previous one.
    music_.clear();
    fadeEnd_.reset();
    if (!readable(path))
        return false;
    musicPlays_.push_back(path);
    music_ = path;
    musicPaused_ = false;
    return true;
}

void SilentAudio::stopMusic(double fadeOutSeconds) {
    // A fade cannot advance while paused, so a paused track stops at once; a fade already running
    // keeps its first end.
    if (fadeOutSeconds <= 0 || musicPaused_) {
        music_.clear();
        fadeEnd_.reset();
    } else if (!fadeEnd_) {
        fadeEnd_ = clock().monotonicSeconds() + fadeOutSeconds;
    }
}

bool SilentAudio::isMusicPlaying() const {
    if (music_.empty())
        return false;
    return !fadeEnd_ || musicPaused_ || clock().monotonicSeconds() < *fadeEnd_;
}

void SilentAudio::pauseMusic() {
    if (musicPaused_ || !isMusicPlaying())
        return;
    musicPaused_ = true;
    if (fadeEnd_)
        fadeLeft_ = *fadeEnd_ - clock().monotonicSeconds();
}

void SilentAudio::resumeMusic() {
    if (!musicPaused_)
        return;
    musicPaused_ = false;
    // A fade due at 12 s, paused at 11 and resumed at 20, ends at 21.
    if (fadeEnd_)
        fadeEnd_ = clock().monotonicSeconds() + fadeLeft_;
}

void SilentAudio::stop(unsigned id) {
    if (id != 0)
        stopped_.push_back(id);
}

}  // namespace engine
