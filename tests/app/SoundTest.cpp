/*
 * Checks the sound side of the game: SoundManager's table of keys and files, the unit sound list,
 * the effects switch, the pauses and the click of a menu item. The fixture's driver records what
 * is asked of it, so the tests compare played paths, volume and pause state without hearing
 * anything. A sound normally has to be loaded under its key before it can be played; the walker
 * sound, taken by unit and action, is the exception tested here. A returned id of 0 means that
 * nothing was started.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "catalogue/DictionaryCache.h"
#include "engine/scene/Node.h"
#include "services/SoundManager.h"
#include "services/SoundMenuItem.h"
#include "services/UnitSoundConfig.h"

namespace {

using app_testing::AppTest;

using SoundTest = AppTest;

// Keeps the order of loading, which the comparisons below rely on.
std::vector<std::string> keysOf(const SoundManager& sounds) {
    std::vector<std::string> keys;
    for (const SoundManager::Sound& sound : sounds.getSounds())
        keys.push_back(sound.key);
    return keys;
}

// Played paths are compared by their ending, so the folder in front of them does not matter. The
// size is checked first because the subtraction is unsigned and would wrap for a text shorter than
// the ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(SoundTest, UnitKindLoadedTwiceKeepsOneEntryPerKey) {
    SoundManager* sounds = SoundManager::getInstance();
    sounds->loadUnitSounds("marine");
    sounds->loadUnitSounds("marine");
    // One unit name gives four keys, one for each action. The second call adds nothing, so two
    // soldiers of a kind share the entries.
    EXPECT_EQ(keysOf(*sounds), (std::vector<std::string>{"marine_attack", "marine_die",
                                                         "marine_stay", "marine_run"}));
    EXPECT_EQ(sounds->getSounds()[0].path, "sounds/units/marine_attack.wav");
}

TEST_F(SoundTest, KeyKeepsItsFirstFile) {
    SoundManager* sounds = SoundManager::getInstance();
    sounds->loadSound("click", "sounds/btn_click.wav");
    // The key is already taken, so this file is ignored and the button click below still plays.
    sounds->loadSound("click", "sounds/coin.wav");
    sounds->playSound("click");
    ASSERT_EQ(driver->playedSounds().size(), 1u);
    EXPECT_TRUE(endsWith(driver->playedSounds()[0], "sounds/btn_click.wav"));
}

TEST_F(SoundTest, KeyOfThePreviousScreenLogsAndPlaysNothing) {
    SoundManager* sounds = SoundManager::getInstance();
    sounds->loadSound("coin", "sounds/coin.wav");
    // Emptying the table is what makes the key one of a previous screen: it was valid a moment
    // ago.
    sounds->removeAllSounds();
    sounds->playSound("coin");
    EXPECT_EQ(sounds->playSoundLoop("coin"), 0u);
    EXPECT_TRUE(driver->playedSounds().empty());
    // Two lines, one from the single play and one from the loop.
    EXPECT_EQ(logLinesWith("Sound with key - coin not found").size(), 2u);
}

TEST_F(SoundTest, ListSoundsAreLoadedAndANullListDoesNothing) {
    writeTextureList("list.plist", {}, std::nullopt, {{"coin", "sounds/coin.wav"}});
    SoundManager* sounds = SoundManager::getInstance();
    // Neither a null list nor the empty dictionary below, which has no sounds array, may add a
    // sound or stop the test.
    sounds->loadSounds(nullptr);
    EXPECT_TRUE(sounds->getSounds().empty());
    engine::RefPtr<engine::Dictionary> list = engine::Dictionary::create();
    sounds->loadSounds(list.get());
    EXPECT_TRUE(sounds->getSounds().empty());
    // The same call with a real list, which shows that the empty results above come from the
    // input.
    sounds->loadSounds(DictionaryCache::getInstance()->getDictionary("list.plist"));
    EXPECT_EQ(keysOf(*sounds), std::vector<std::string>{"coin"});
    EXPECT_EQ(logLinesWith("Load sound = coin, path = sounds/coin.wav").size(), 1u);
    EXPECT_NE(sounds->playSoundLoop("coin"), 0u);
}

TEST_F(SoundTest, WalkerSoundPlaysStraightFromTheUnitList) {
    // Nothing is loaded beforehand: the path is looked up by unit and action, and the id lets the
    // caller stop the loop later.
    const unsigned id = SoundManager::getInstance()->playNotLoadUnitSound("marine", "run", true);
    EXPECT_NE(id, 0u);
    ASSERT_EQ(driver->playedSounds().size(), 1u);
    EXPECT_TRUE(endsWith(driver->playedSounds()[0], "sounds/units/marine_run.wav"));
}

TEST_F(SoundTest, UnitSoundListGivesEmptyTextForUnknownNamesAndActions) {
    const UnitSoundConfig config;
    EXPECT_EQ(config.getDiePathForUnit("marine"), "sounds/units/marine_die.wav");
    // A known unit with an unknown action and an unknown unit both give empty text, so callers can
    // test for empty instead of handling an error.
    EXPECT_EQ(config.getPathForUnit("marine", "fly"), "");
    EXPECT_EQ(config.getAttackPathForUnit("dragon"), "");
    // A config built without a dictionary answers the same way, even for a known unit.
    EXPECT_EQ(UnitSoundConfig(nullptr).getRunPathForUnit("marine"), "");
}

TEST_F(SoundTest, WithTheSoundOffNothingPlaysAndWhatPlaysFallsSilent) {
    SoundManager* sounds = SoundManager::getInstance();
    // The sound is loaded before the switch goes off, so the silence cannot come from a missing
    // key.
    sounds->loadSound("coin", "sounds/coin.wav");
    sounds->setEffectsEnabled(false);
    // Volume 0 silences effects that are already playing; new ones are refused by the play calls
    // themselves.
    EXPECT_FLOAT_EQ(driver->effectsVolume(), 0);
    sounds->playSound("coin");
    EXPECT_EQ(sounds->playSoundLoop("coin"), 0u);
    // The path that needs no loading has to respect the switch as well.
    EXPECT_EQ(sounds->playNotLoadUnitSound("marine", "run", true), 0u);
    EXPECT_TRUE(driver->playedSounds().empty());
    sounds->setEffectsEnabled(true);
    EXPECT_FLOAT_EQ(driver->effectsVolume(), 1);
    // The key is still loaded after switching off and on again, so no reload is needed.
    sounds->playSound("coin");
    EXPECT_EQ(driver->playedSounds().size(), 1u);
}

// The walkers' loops stop with the app in the background, and what the battle's pause holds is
// still held when the app comes back.
TEST_F(SoundTest, TheBackgroundHoldsEveryEffectAndGivesBackOnlyWhatItHeld) {
    SoundManager* sounds = SoundManager::getInstance();
    sounds->setInBackground(true);
    EXPECT_TRUE(driver->effectsPaused());
    sounds->setInBackground(false);
    EXPECT_FALSE(driver->effectsPaused());

    // The second half starts with a pause already in force before the app leaves the foreground.
    sounds->pauseAllEffects();
    sounds->setInBackground(true);
    sounds->setInBackground(false);
    // Coming back must not lift a pause that the background did not set, or the battle's sounds
    // would resume while it is still paused.
    EXPECT_TRUE(driver->effectsPaused());
    sounds->unpauseAllEffects();
    EXPECT_FALSE(driver->effectsPaused());
}

// One press: the item's state and whether a click is expected. The expected value covers both the
// sound and the call, which come together or not at all.
struct PressCase {
    bool enabled;
    bool withCallback;
    bool clicks;
};

class SoundMenuItemTest : public AppTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SoundMenuItemTest, PressClicksThenCallsBackOnlyWhenEnabledWithACallback) {
    const PressCase& c = GetParam();
    // Loaded in every case, so a missing click is due to the item and not to an unknown key.
    SoundManager::getInstance()->loadSound("btn_click", "sounds/btn_click.wav");
    int calls = 0;
    // Filled inside the callback with the number of sounds played so far. A value of 1 proves that
    // the click came first; it stays 0 when the callback never runs.
    std::size_t soundsBeforeCall = 0;
    // Stays empty unless the case asks for a callback, and an empty one makes the item silent.
    SoundMenuItem::Callback callback;
    if (c.withCallback) {
        callback = [&](engine::MenuItem*) {
            ++calls;
            soundsBeforeCall = driver->playedSounds().size();
        };
    }
    SoundMenuItem* item = SoundMenuItem::create(engine::Node::create(), nullptr, callback);
    item->setEnabled(c.enabled);
    item->activate();
    EXPECT_EQ(driver->playedSounds().size(), c.clicks ? 1u : 0u);
    EXPECT_EQ(calls, c.clicks ? 1 : 0);
    EXPECT_EQ(soundsBeforeCall, c.clicks ? 1u : 0u);
}

// The last row is an enabled item without a callback: it must not click, since the press would do
// nothing.
INSTANTIATE_TEST_SUITE_P(Presses, SoundMenuItemTest,
                         ::testing::Values(PressCase{true, true, true},
                                           PressCase{false, true, false},
                                           PressCase{true, false, false}));

}  // namespace
