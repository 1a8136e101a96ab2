// The music of the screen being shown.
#pragma once

#include <string>

// Singleton, made on first use and kept for the run: one looped track at a time, streamed by the
// platform's audio. A change of track fades the old one out and then the new one in; the battle's
// pause menu lowers it, the app in the background holds it still. With no platform (some tests)
// it only remembers what it was asked. Game thread only.
class MusicManager {
public:
    // Against the effects, which play at full loudness: the music stays under them.
    static constexpr float kVolume = 0.35f;
    // Under the battle's pause menu.
    static constexpr float kLoweredVolume = 0.12f;
    static constexpr double kFadeOutSeconds = 0.8;
    static constexpr double kFadeInSeconds = 1.5;

    static MusicManager* getInstance();
    // Destroys the manager, stopping the music; true if there was one.
    static bool DeleteInstance();
    ~MusicManager();
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    // The track for the screen to come, a file of the game data; an empty path keeps the one
    // playing. Asking for the track already playing changes nothing.
    void playMusic(const std::string& path);
    // Off fades the music out; on starts the track asked for last.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Quieter while the battle's pause menu is open.
    void setLowered(bool lowered);
    // The app going to the background and coming back: the track holds still where it is.
    void pause();
    void resume();

    // The track asked for last (empty for none).
    const std::string& getTrack() const { return wanted_; }

private:
    MusicManager() = default;
    // Brings the platform's track in line with what is wanted: fades out a track that is not
    // wanted, then, once it has gone, starts the wanted one. Runs every frame while a change waits.
    void update();
    void applyVolume();

    std::string wanted_;
    // The track the platform plays and is to go on playing; empty while none does.
    std::string playing_;
    // The platform is fading out a track no longer wanted.
    bool fading_ = false;
    bool enabled_ = true;
    bool lowered_ = false;
};
