// The music: one looped track at a time, changed by fading the old one out before the new one
// comes in, quieter under the battle's pause, held still in the background and silent while
// switched off. The silent device counts what it was asked to stream; its fades take their time on
// the driver's clock.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "services/MusicManager.h"

namespace {

using app_testing::AppTest;

using MusicTest = AppTest;

constexpr const char* kBase = "sounds/music/base.ogg";
constexpr const char* kBattle = "sounds/music/battle.ogg";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The tracks started so far, by their paths in the game data.
std::vector<std::string> tracks(const engine::HeadlessDriver& driver) {
    std::vector<std::string> started;
    for (const std::string& path : driver.playedMusic())
        started.push_back(path.substr(path.find("sounds/music/")));
    return started;
}

// Frames of 1/60 s for `seconds`.
int frames(double seconds) {
    return static_cast<int>(seconds * 60 + 0.5);
}

TEST_F(MusicTest, AScreensTrackPlaysAtTheMusicsLoudnessAndIsNotRestartedWhenAskedAgain) {
    MusicManager* music = MusicManager::getInstance();
    music->playMusic(kBase);
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBase));
    EXPECT_FLOAT_EQ(driver->musicVolume(), MusicManager::kVolume);
    music->playMusic(kBase);
    music->playMusic("");  // a screen without music of its own keeps the track playing
    driver->step(frames(MusicManager::kFadeOutSeconds) + 1);
    EXPECT_EQ(tracks(*driver), std::vector<std::string>{kBase});
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBase));
    EXPECT_TRUE(driver->playedSounds().empty());  // music is streamed, not played as an effect
}

TEST_F(MusicTest, ANewTrackComesInOnlyOnceTheOldOneHasFadedOut) {
    MusicManager* music = MusicManager::getInstance();
    music->playMusic(kBase);
    music->playMusic(kBattle);
    driver->step(frames(MusicManager::kFadeOutSeconds) - 2);
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBase));  // still fading
    EXPECT_EQ(tracks(*driver), std::vector<std::string>{kBase});
    driver->step(4);
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBattle));
    EXPECT_EQ(tracks(*driver), (std::vector<std::string>{kBase, kBattle}));
}

TEST_F(MusicTest, SwitchedOffItFadesAwayAndSwitchedOnTheTrackAskedForLastStarts) {
    MusicManager* music = MusicManager::getInstance();
    music->playMusic(kBase);
    music->setEnabled(false);
    driver->step(frames(MusicManager::kFadeOutSeconds) + 1);
    EXPECT_EQ(driver->currentMusic(), "");
    music->playMusic(kBattle);  // the next screen's, while off
    driver->step(2);
    EXPECT_EQ(driver->currentMusic(), "");
    music->setEnabled(true);
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBattle));
    EXPECT_EQ(tracks(*driver), (std::vector<std::string>{kBase, kBattle}));
}

TEST_F(MusicTest, StartingSwitchedOffPlaysNothing) {
    MusicManager* music = MusicManager::getInstance();
    music->setEnabled(false);
    music->playMusic(kBase);
    driver->step(10);
    EXPECT_TRUE(driver->playedMusic().empty());
}

TEST_F(MusicTest, TheBattlesPauseLowersItAndTheBackgroundHoldsItStill) {
    MusicManager* music = MusicManager::getInstance();
    music->playMusic(kBattle);
    music->setLowered(true);
    EXPECT_FLOAT_EQ(driver->musicVolume(), MusicManager::kLoweredVolume);
    music->setLowered(false);
    EXPECT_FLOAT_EQ(driver->musicVolume(), MusicManager::kVolume);
    music->pause();
    EXPECT_TRUE(driver->audio().isMusicPaused());
    music->resume();
    EXPECT_FALSE(driver->audio().isMusicPaused());
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBattle));
}

TEST_F(MusicTest, ATrackTheDataLacksLogsAndPlaysNothingAndTheNextOnePlays) {
    MusicManager* music = MusicManager::getInstance();
    music->playMusic("sounds/music/none.ogg");
    EXPECT_EQ(logLinesWith("Music sounds/music/none.ogg not found").size(), 1u);
    EXPECT_TRUE(driver->playedMusic().empty());
    music->playMusic(kBase);
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBase));
}

}  // namespace
