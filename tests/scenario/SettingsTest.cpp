// The settings window played as a person would: the button on the title and on the base, the
// music and sound switches and the language, what they change at once, and what a restart keeps.
// The silent sound device counts what was played and what is streaming.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/SplashScene.h"
#include "base/LevelUpView.h"
#include "base/MainMenuScene.h"
#include "battle/BattleScene.h"
#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsController.h"
#include "campaign/LevelsItemView.h"
#include "campaign/LevelsMapController.h"
#include "campaign/LevelsMapScene.h"
#include "campaign/LevelsMapView.h"
#include "campaign/LevelsView.h"
#include "catalogue/Resources.h"
#include "engine/core/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "scenario/BaseScenarioSupport.h"
#include "services/GameSettings.h"
#include "services/MusicManager.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/SettingsButton.h"
#include "ui/SettingsWindow.h"

namespace {

using scenario::BaseScenarioTest;

// Tests launch the game on a temporary save, act on it by taps, keys and stepped frames, and judge
// it by the texts on screen, the record of the sound device and the profile.plist on disk. The
// fixture's helpers find the button and the window through the running layer, because a change of
// language builds the screen again and leaves older pointers behind. launchToTitle() has to come
// before the helpers that tap, and a tap that changes the screen is followed by
// waitForTheScreen(). Two further fixtures prepare the army or the tutorials before the launch;
// the last test replaces the driver with a scripted run of the application.
constexpr engine::Vec2 kPlay{480, 215};
constexpr engine::Vec2 kBarracks{150, 90};
// Tracks are compared by the end of their path, so the folder in front of "sounds/" does not
// matter.
constexpr const char* kBaseTrack = "sounds/music/base.ogg";
constexpr const char* kCampaignTrack = "sounds/music/campaign.ogg";

// The size test has to come first: with a shorter text the subtraction would wrap round and
// compare() would throw. An empty currentMusic() therefore gives false, not an exception. An empty
// end matches any text.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class SettingsTest : public BaseScenarioTest {
protected:
    // Tries the title, then the base, and gives null on other screens such as the map or a battle.
    SettingsButton* settingsButton() const {
        if (auto* title = dynamic_cast<SplashScene*>(runningLayer()))
            return title->getSettingsButton();
        if (auto* base = dynamic_cast<MainMenuScene*>(runningLayer()))
            return base->getSettingsButton();
        return nullptr;
    }
    // Null means either a closed window or a screen without the button, so a check for null proves
    // the closing only while the title or the base is running.
    SettingsWindow* settingsWindow() const {
        SettingsButton* button = settingsButton();
        return button ? button->getWindow() : nullptr;
    }
    // Taps the button at the top right; the window that opened, or null.
    SettingsWindow* openSettings() {
        SettingsButton* button = settingsButton();
        // A function that returns a value cannot use ASSERT, so the missing button is recorded
        // here and the null return below keeps the tap from using it.
        EXPECT_NE(button, nullptr);
        if (button == nullptr)
            return nullptr;
        tap(centre(*button->getButton()));
        return button->getWindow();
    }
    // Waits for the screen that a change of language builds again.
    void waitForTheScreen() {
        // A failed ASSERT leaves this helper, not the test that called it, which is why tests
        // check again for the layer or window they need next.
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(2);
    }
    // Needs the title on screen with no window over it, since the tap goes to a fixed point.
    void playToBase() {
        driver->tap(kPlay);
        waitForTheScreen();
        ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    }
    // The game closed and started again on the same save.
    void restart() {
        ASSERT_TRUE(driver->stepUntilLoaded());
        // The driver goes first, while the delegate it ran with still exists; the assignment below
        // destroys the old delegate. The new launch also begins a new record of sounds.
        driver.reset();
        delegate = std::make_unique<AppDelegate>();
        launchToTitle();
    }
    std::string shownTexts() const {
        std::string all;
        for (const std::string& shown : driver->visibleTexts())
            all += "[" + shown + "] ";
        return all;
    }
    void expectText(const std::string& text) const {
        // The list of texts is built only when the check fails, so a passing check costs one
        // search.
        EXPECT_NE(driver->findText(text), nullptr) << text << " not among " << shownTexts();
    }
    // Reads the file afresh, so it shows what has reached the disk and not what the game holds in
    // memory. The pointer belongs to save_ and is good until the next call, which replaces the
    // dictionary. Null if the file or its "user" part is missing.
    const engine::Dictionary* savedUser() {
        save_ = engine::plist::readFile(folder.file("profile.plist"));
        return save_ ? save_->dictionaryValue("user") : nullptr;
    }

private:
    engine::RefPtr<engine::Dictionary> save_;
};

TEST_F(SettingsTest, TheSwitchesAndTheLanguageSurviveARestartAndHoldFromTheFirstSound) {
    launchToTitle();
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBaseTrack));
    SettingsWindow* window = openSettings();
    ASSERT_NE(window, nullptr);
    expectText("Settings");
    tap(centre(*window->getMusicSwitch()));
    tap(centre(*window->getSoundSwitch()));
    // Sixty frames make a second; the cast drops a fraction and the extra frame steps past the
    // end. A fade of half a second would take 30 + 1 = 31 frames.
    driver->step(static_cast<int>(MusicManager::kFadeOutSeconds * 60) + 1);
    EXPECT_EQ(driver->currentMusic(), "");
    tap(centre(*window->getLanguageButton(ResourceManager::RUSSIAN)));
    // The title comes back in Russian, the window open on it again.
    waitForTheScreen();
    // Looked up again, because `window` belonged to the title that has just been replaced.
    ASSERT_NE(settingsWindow(), nullptr);
    expectText("Настройки");
    expectText("Играть");
    // Read while the game still runs: the choices must be on disk without an orderly exit.
    const engine::Dictionary* user = savedUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->stringValue("music"), "0");
    EXPECT_EQ(user->stringValue("sound"), "0");
    EXPECT_EQ(user->stringValue("lang"), "ru");

    restart();
    expectText("Играть");
    driver->tap(kPlay);
    waitForTheScreen();
    // The record covers the whole second run, title included, so a track started before the saved
    // switches were applied would show here.
    EXPECT_TRUE(driver->playedMusic().empty());
    EXPECT_TRUE(driver->playedSounds().empty()) << "the play button clicked with the sound off";
    expectText("В бой");
}

TEST_F(SettingsTest, ASaveFromBeforeTheSettingsHasMusicSoundAndTheSystemsLanguage) {
    const engine::Dictionary* before = savedUser();
    ASSERT_NE(before, nullptr);
    // The save must lack the key, or the test would say nothing about the default language.
    ASSERT_FALSE(before->contains("lang"));
    launchToTitle();
    expectText("Play");
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBaseTrack));
    driver->tap(kPlay);
    // Counted before the base loads, so that the play button's click stands alone; the assertion
    // also guards the index below.
    ASSERT_EQ(driver->playedSounds().size(), 1u);
    EXPECT_TRUE(endsWith(driver->playedSounds()[0], "sounds/btn_click.wav"));
    waitForTheScreen();
    SettingsWindow* window = openSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(GameSettings::isMusicOn());
    EXPECT_TRUE(GameSettings::isSoundOn());
}

TEST_F(SettingsTest, WithTheSoundOffNoEffectPlaysAndTheMusicGoesOn) {
    launchToTitle();
    playToBase();
    SettingsWindow* window = openSettings();
    ASSERT_NE(window, nullptr);
    tap(centre(*window->getSoundSwitch()));
    // Taken after the switch was tapped, so whatever sounded up to then is in the baseline.
    const size_t clicks = driver->playedSounds().size();
    EXPECT_FLOAT_EQ(driver->effectsVolume(), 0);  // loops already playing fall silent too
    driver->pressBack();
    ASSERT_EQ(settingsWindow(), nullptr);
    tap(kBarracks);  // the barracks' menu opens, silently
    driver->step(60);
    EXPECT_EQ(driver->playedSounds().size(), clicks);
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBaseTrack));

    window = openSettings();
    ASSERT_NE(window, nullptr);
    tap(centre(*window->getSoundSwitch()));
    EXPECT_FLOAT_EQ(driver->effectsVolume(), 1);
    tap(centre(*window->getSoundSwitch()));  // its click is heard now, before it goes off again
    // Three taps, one sound: the settings button is silent with the sound off, the first tap on
    // the switch clicks before the sound is on, and the second clicks while it still is.
    EXPECT_EQ(driver->playedSounds().size(), clicks + 1);
}

TEST_F(SettingsTest, TheSoundPausesInTheBackgroundAndGoesOnWhenTheGameComesBack) {
    launchToTitle();
    playToBase();
    ASSERT_TRUE(endsWith(driver->currentMusic(), kBaseTrack));
    driver->sendToBackground();
    EXPECT_TRUE(driver->audio().isMusicPaused());
    EXPECT_TRUE(driver->effectsPaused());  // the walkers' footsteps too
    driver->bringToForeground();
    EXPECT_FALSE(driver->audio().isMusicPaused());
    EXPECT_FALSE(driver->effectsPaused());
    EXPECT_TRUE(endsWith(driver->currentMusic(), kBaseTrack));
    // The one start is the title's; the base carries the same track on.
    EXPECT_EQ(driver->playedMusic().size(), 1u);  // it went on, it did not start again
}

// A player with four commandos on the rally grid, on the way to a battle.
class MusicRouteTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        putFourCommandosOnTheGrid();
    }
    // Finds the label through its string key, so it follows the current language. The text must be
    // on screen already, as nothing is stepped while looking.
    void tapText(const char* stringKey) {
        const engine::Node* shown =
            driver->findText(ResourceManager::getInstance()->getString(stringKey));
        ASSERT_NE(shown, nullptr) << stringKey;
        tap(centre(*shown));
    }
    // The new screen's track, once the old one has faded out.
    std::string trackAfterTheFade() {
        driver->step(static_cast<int>(MusicManager::kFadeOutSeconds * 60) + 1);
        return driver->currentMusic();
    }
};

TEST_F(MusicRouteTest, EachScreenHasItsTrackAndTheBattlesPauseLowersIt) {
    launchToTitle();
    playToBase();
    EXPECT_TRUE(endsWith(trackAfterTheFade(), kBaseTrack));
    EXPECT_EQ(driver->playedMusic().size(), 1u);  // the title's track goes on under the base

    tapText(Resources::STRING_TO_BATTLE);
    waitForTheScreen();
    auto* map = dynamic_cast<LevelsMapScene*>(runningLayer());
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(endsWith(trackAfterTheFade(), kCampaignTrack));

    tap(centre(*map->getController()->getView()->getItemViews().front()->getMark()));
    LevelsController* stages = map->getController()->getLevelsController();
    // The stages open over the map within the same scene, so there is no loading to wait for here.
    ASSERT_TRUE(stages->isShowing());
    tap(centre(*stages->getView()->getItemViews().front()));
    waitForTheScreen();
    ASSERT_NE(dynamic_cast<BattleScene*>(runningLayer()), nullptr);
    EXPECT_TRUE(endsWith(trackAfterTheFade(), "sounds/music/battle.ogg"));

    tapText(Resources::STRING_BATTLE_BEGIN);
    driver->step(60);
    driver->pressBack();  // the pause menu
    EXPECT_FLOAT_EQ(driver->musicVolume(), MusicManager::kLoweredVolume);
    EXPECT_TRUE(endsWith(driver->currentMusic(), "sounds/music/battle.ogg"));
    tapText(Resources::STRING_CONTINUE);
    EXPECT_FLOAT_EQ(driver->musicVolume(), MusicManager::kVolume);
    EXPECT_FALSE(driver->effectsPaused());

    // Leaving from the pause menu: the base's music at its own loudness, the effects free.
    driver->pressBack();
    tapText(Resources::STRING_EXIT);
    waitForTheScreen();
    ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    EXPECT_TRUE(endsWith(trackAfterTheFade(), kBaseTrack));
    EXPECT_FLOAT_EQ(driver->musicVolume(), MusicManager::kVolume);
    EXPECT_FALSE(driver->effectsPaused());
}

TEST_F(SettingsTest, TheBackKeyClosesTheWindowOnTheTitleAndOnTheBase) {
    launchToTitle();
    ASSERT_NE(openSettings(), nullptr);
    driver->pressBack();
    EXPECT_EQ(settingsWindow(), nullptr);
    // The back key must be used up by the window and not end the game as well.
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    // Play is not for a tap through the window.
    ASSERT_NE(openSettings(), nullptr);
    driver->tap(kPlay);
    driver->step(2);
    EXPECT_NE(dynamic_cast<SplashScene*>(runningLayer()), nullptr);
    // Closes the window again, or it would keep the tap of playToBase() from the play button.
    driver->pressBack();

    playToBase();
    ASSERT_NE(openSettings(), nullptr);
    tap(kBarracks);  // the base beneath holds still
    EXPECT_EQ(find<BuildMenuView>(), nullptr);
    driver->pressBack();
    EXPECT_EQ(settingsWindow(), nullptr);
    // The same tap as before, now with a result: it shows that the point does hit the barracks and
    // that the window was what held it back.
    tap(kBarracks);
    EXPECT_NE(find<BuildMenuView>(), nullptr);
}

class LanguageSwitchTest : public SettingsTest {
protected:
    // Every tutorial done but the barracks upgrade, which waits for the first level-up.
    void SetUp() override {
        SettingsTest::SetUp();
        const auto save = engine::plist::readFile(folder.file("profile.plist"));
        ASSERT_NE(save, nullptr);
        engine::Array* done = save->arrayValue("tutorials");
        ASSERT_NE(done, nullptr);
        // Takes the barracks upgrade to be the last entry; in a list of seven that is index 6.
        // `done` lies inside `save`, so the removal is written out with it below.
        done->removeAt(done->size() - 1);
        ASSERT_TRUE(engine::plist::writeFile(*save, folder.file("profile.plist")));
    }
    // Counts tutorials and steps from 1 while the arrays count from 0: (7, 1) reads at(6), then
    // at(0). The text comes straight from the file, so the expectation does not depend on the
    // language the game has chosen.
    std::string russianDialog(int tutorial, int step) const {
        const auto file =
            engine::plist::readFile(std::string(SV_RESOURCE_DIR) + "/tutorials_ru.plist");
        return file->arrayValue("tutorials")
            ->at(tutorial - 1)
            .asDictionary()
            ->arrayValue("steps")
            ->at(step - 1)
            .asDictionary()
            ->stringValue("dialog");
    }
};

TEST_F(LanguageSwitchTest, TheBaseItsBuildingWindowsAndTheTutorialsFollowIt) {
    launchToTitle();
    playToBase();
    expectText("To battle");
    SettingsWindow* window = openSettings();
    ASSERT_NE(window, nullptr);
    tap(centre(*window->getLanguageButton(ResourceManager::RUSSIAN)));
    waitForTheScreen();
    expectText("В бой");
    expectText("Настройки");
    driver->pressBack();
    ASSERT_EQ(settingsWindow(), nullptr);

    // A building's window.
    tap(kBarracks);
    tapContent();
    expectText("Казарма");
    driver->pressBack();

    // The first level-up brings the barracks tutorial, read from the Russian file.
    ProfileManager::getInstance()->addExp(ProfileManager::getInstance()->getMaxExp());
    driver->step(2);
    auto* base = dynamic_cast<MainMenuScene*>(runningLayer());
    ASSERT_NE(base, nullptr);
    LevelUpView* notice = find<LevelUpView>();
    ASSERT_NE(notice, nullptr);
    // openSettings() itself fails if the button is missing, so null here means that the button was
    // there and the tap opened nothing.
    EXPECT_EQ(openSettings(), nullptr);  // not over the notice
    tap(centre(*notice->getContinueMenu()->getChildAt(0)));
    driver->step(60);
    ASSERT_TRUE(TutorialManager::getInstance()->isNowTutorial());
    expectText(russianDialog(7, 1));
}

TEST_F(LanguageSwitchTest, TheLangOptionWinsOverTheSavedLanguageForItsRun) {
    launchToTitle();
    SettingsWindow* window = openSettings();
    ASSERT_NE(window, nullptr);
    tap(centre(*window->getLanguageButton(ResourceManager::RUSSIAN)));
    waitForTheScreen();
    driver.reset();

    engine::AppOptions options;
    options.language = "en";
    options.resourceFolder = SV_RESOURCE_DIR;
    // The same folder as the first run, so this run meets the saved "ru" that the option has to
    // override.
    options.dataFolder = folder.path();
    options.demoFolder = folder.file("shots");
    delegate = std::make_unique<AppDelegate>();
    engine::Application application("Steel Vanguard", *delegate);
    // No driver exists in this run, so the script does the looking: it waits for the title and
    // expects its English text.
    application.setDemoScript("wait-loads\nframes 2\nexpect-text Play\n");
    EXPECT_EQ(application.run(options), 0);
    const engine::Dictionary* user = savedUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->stringValue("lang"), "ru");  // kept for the runs without the option
}

}  // namespace
