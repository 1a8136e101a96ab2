/*
 * Keeps one music track playing and fades between tracks. playMusic() and setEnabled() record what
 * is wanted, and update() compares that with playing_ and drives the backend towards it: fade out,
 * wait, start. While a track waits for a fade, the scheduler calls update() every frame.
 */
#include "services/MusicManager.h"

#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

namespace {

std::unique_ptr<MusicManager> instance;

// The platform's audio, or null when no platform is set.
engine::AudioBackend* audio() {
    engine::Platform* platform = engine::Director::instance().getPlatform();
    return platform ? &platform->audio() : nullptr;
}

}  // namespace

MusicManager* MusicManager::getInstance() {
    if (!instance)
        instance.reset(new MusicManager());
    return instance.get();
}

bool MusicManager::DeleteInstance() {
    const bool existed = instance != nullptr;
    instance.reset();
    return existed;
}

// With nothing playing or fading, no update is scheduled either. Otherwise the callback must go,
// because it holds this object's address.
MusicManager::~MusicManager() {
    if (playing_.empty() && !fading_)
        return;
    engine::Director::instance().getScheduler().unscheduleUpdate(this);
    if (engine::AudioBackend* backend = audio())
        backend->stopMusic(0);
}

// Asking for the track already playing changes nothing, as update() finds it in playing_.
void MusicManager::playMusic(const std::string& path) {
    if (path.empty())
        return;
    wanted_ = path;
    update();
}

void MusicManager::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    update();
}

void MusicManager::setLowered(bool lowered) {
    lowered_ = lowered;
    applyVolume();
}

void MusicManager::pause() {
    if (engine::AudioBackend* backend = audio())
        backend->pauseMusic();
}

void MusicManager::resume() {
    if (engine::AudioBackend* backend = audio())
        backend->resumeMusic();
}

void MusicManager::applyVolume() {
    if (engine::AudioBackend* backend = audio())
        backend->setMusicVolume(lowered_ ? kLoweredVolume : kVolume);
}

void MusicManager::update() {
    engine::AudioBackend* backend = audio();
    // Switching music off leaves wanted_ alone, so switching it on again brings the same track
    // back.
    const std::string want = enabled_ ? wanted_ : std::string();
    if (backend == nullptr) {
        playing_.clear();
        fading_ = false;
    } else {
        // A track that no longer plays (another platform's, say) is started again.
        if (!playing_.empty() && !backend->isMusicPlaying())
            playing_.clear();
        // If B replaces A and A is asked for again during the fade, A still fades out fully and
        // then starts anew.
        if (!playing_.empty() && playing_ != want) {
            backend->stopMusic(kFadeOutSeconds);
            playing_.clear();
            fading_ = true;
        }
        if (fading_ && !backend->isMusicPlaying())
            fading_ = false;
        // The new track starts once the old one has faded away.
        if (playing_.empty() && !want.empty() && !fading_) {
            applyVolume();
            const std::string path = engine::Files::instance().fullPath(want);
            // After a missing file or a refused start playing_ stays empty, so the next update()
            // tries again.
            if (path.empty())
                engine::log("Music %s not found", want.c_str());
            else if (backend->playMusic(path, kFadeInSeconds))
                playing_ = want;
        }
    }
    // Every frame while a track waits for the fade before it.
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    // Once the fade is over this turns false and the calls every frame stop.
    const bool waiting = fading_ && !want.empty();
    if (waiting && !scheduler.isScheduled(this, ""))
        scheduler.scheduleUpdate(this, [this](float) { update(); });
    else if (!waiting && scheduler.isScheduled(this, ""))
        scheduler.unscheduleUpdate(this);
}
