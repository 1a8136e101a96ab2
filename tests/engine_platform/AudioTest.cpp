// Sound: a missing file logs and plays nothing; each play of a real one gets its own id; one music
// track streams at a time, pauses, resumes and stops.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "PlatformTestSupport.h"
#include "engine/app/Platforms.h"
#include "engine/platform/Platform.h"
#include "engine/testing/HeadlessDriver.h"

using namespace engine;
using platform_test::LogCapture;
using platform_test::TempFolder;

namespace {

// A tenth of a second of 16-bit mono silence as a WAV file.
void writeWav(const std::string& path) {
    // 22050 / 10 gives 2205 samples, and at two bytes each 4410 bytes of data.
    const uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both writers copy the number's bytes as they lie in memory, which matches WAV's
    // little-endian fields only on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk
    // and 8 for the data header make 36, plus 4410 of samples gives 4446.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Length of the format fields that follow, up to the data tag.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, 44100 here; then come the 2 bytes of one sample frame and its 16 bits.
    // These must agree with the rate and channel count above.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(0);
}

// An id of 0 means that nothing was played. Both values of the flag are tried, and the log has to
// name the file.
void expectMissingPlaysNothing(AudioBackend& audio, const std::string& missing) {
    LogCapture log;
    EXPECT_FALSE(audio.preload(missing));
    EXPECT_EQ(audio.play(missing, false), 0u);
    EXPECT_EQ(audio.play(missing, true), 0u);
    EXPECT_TRUE(log.contains(missing));
}

// Plays the sound three times in all, twice here and once after the unload.
// HeadlessRecordsWhatWasPlayed expects exactly that many entries, so adding a play here means
// changing that list.
void expectDistinctIds(AudioBackend& audio, const std::string& sound) {
    EXPECT_TRUE(audio.preload(sound));
    const unsigned first = audio.play(sound, false);
    const unsigned second = audio.play(sound, true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    audio.stop(second);
    audio.pauseAll();
    audio.resumeAll();
    audio.unload(sound);
    EXPECT_NE(audio.play(sound, false), 0u);  // unloaded effects load again when played
    audio.unloadAll();
}

// A track plays looping until stopped, holds still while paused, and one that cannot be read
// plays nothing and leaves nothing playing.
void expectMusicLifecycle(AudioBackend& audio, const std::string& track,
                          const std::string& missing) {
    audio.setMusicVolume(0.5f);
    EXPECT_FALSE(audio.isMusicPlaying());
    // ASSERT leaves only this helper, not the test that called it, so the caller's later checks
    // still run after a failure here.
    ASSERT_TRUE(audio.playMusic(track, 0));
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.isMusicPaused());
    audio.pauseMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    // Paused music still counts as playing: the two queries are not opposites, and only stopping
    // clears this one.
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPaused());
    audio.stopMusic(0);
    EXPECT_FALSE(audio.isMusicPlaying());
    // A paused track asked to fade out stops too, instead of waiting for a fade that never runs.
    ASSERT_TRUE(audio.playMusic(track, 0));
    audio.pauseMusic();
    audio.stopMusic(1);
    EXPECT_FALSE(audio.isMusicPlaying());

    // Opened this late so that the log holds only what the unreadable track causes.
    LogCapture log;
    EXPECT_FALSE(audio.playMusic(missing, 0));
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(log.contains(missing));
}

}  // namespace

TEST(Audio, HeadlessMissingSoundLogsAndPlaysNothing) {
    TempFolder folder;
    HeadlessDriver driver;
    // A file that exists but holds no bytes must be turned down just like a missing one, so
    // opening it successfully is not enough.
    const std::string empty = folder.file("empty.wav");
    std::ofstream(empty).close();
    expectMissingPlaysNothing(driver.audio(), folder.file("missing.wav"));
    expectMissingPlaysNothing(driver.audio(), empty);
    EXPECT_TRUE(driver.playedSounds().empty());
}

TEST(Audio, HeadlessRecordsWhatWasPlayed) {
    TempFolder folder;
    const std::string click = folder.file("click.wav");
    writeWav(click);
    HeadlessDriver driver;
    expectDistinctIds(driver.audio(), click);
    // One entry for each successful play, in order; the preload adds none.
    EXPECT_EQ(driver.playedSounds(), (std::vector<std::string>{click, click, click}));
}

TEST(Audio, HeadlessMusicPlaysPausesAndStops) {
    TempFolder folder;
    const std::string track = folder.file("track.wav");
    writeWav(track);
    HeadlessDriver driver;
    expectMusicLifecycle(driver.audio(), track, folder.file("missing.ogg"));
    // The helper starts the track twice, and the attempt on the missing file leaves no entry.
    EXPECT_EQ(driver.playedMusic(), (std::vector<std::string>{track, track}));
    EXPECT_TRUE(driver.playedSounds().empty());  // music is no effect
}

TEST(Audio, HeadlessMusicFadesOutOverTheClockAndHoldsItsFadeWhilePaused) {
    TempFolder folder;
    const std::string track = folder.file("track.wav");
    writeWav(track);
    HeadlessDriver driver;
    AudioBackend& audio = driver.audio();
    ASSERT_TRUE(audio.playMusic(track, 0));
    // The fade of 1 runs out between 59 and 61 unpaused steps: 30 before the pause and 29 after it
    // leave the music playing, and 2 more end it. If the 60 paused steps counted, the total would
    // be 90 by then and the music would already have stopped.
    audio.stopMusic(1);
    driver.step(30);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    driver.step(60);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.resumeMusic();
    driver.step(29);
    EXPECT_TRUE(audio.isMusicPlaying());
    driver.step(2);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(driver.currentMusic(), "");
}

TEST(Audio, MixerStreamsMusicPausesAndStopsIt) {
    std::string error;
    auto window = openWindowPlatform("audio test", {320, 240}, error);
    // The mixer is reached through a window platform, so without a video driver there is nothing
    // to test and the test is skipped.
    if (!window)
        GTEST_SKIP() << "no video driver: " << error;
    TempFolder folder;
    const std::string track = folder.file("track.wav");
    writeWav(track);
    expectMusicLifecycle(window->audio(), track, folder.file("missing.ogg"));
}

// Puts the window's audio through the same helpers as the headless driver, which holds both to one
// set of rules.
TEST(Audio, MixerMissingSoundLogsAndPlaysNothing) {
    std::string error;
    auto window = openWindowPlatform("audio test", {320, 240}, error);
    if (!window)
        GTEST_SKIP() << "no video driver: " << error;
    TempFolder folder;
    const std::string click = folder.file("click.wav");
    writeWav(click);
    expectMissingPlaysNothing(window->audio(), folder.file("missing.wav"));
    expectDistinctIds(window->audio(), click);
}
