#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/LoadScene.h"
#include "app/SplashScene.h"
#include "base/MainMenuScene.h"
#include "engine/app/Application.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Plist.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "profile/BillingManager.h"
#include "scenario/ScenarioFixture.h"
#include "ui/ConfirmationWindow.h"

namespace {

using scenario::ScenarioTest;

// The play button's centre on the title screen.
constexpr engine::Vec2 kPlay{480, 215};

// Holds back every picture decoded off the game thread until opened, so that a test sees the
// loading screen before any picture has arrived, however fast the decoding threads are.
// Pictures loaded at once on the game thread pass straight through.
class DecodeGate {
public:
    DecodeGate() : platform_(engine::Director::instance().getPlatform()) {
        engine::TextureCache::instance().setDecoder([this](const std::string& path) {
            if (std::this_thread::get_id() != gameThread_) {
                std::unique_lock lock(mutex_);
                opened_.wait(lock, [this] { return open_; });
            }
            return platform_->decodeImage(path);
        });
    }
    ~DecodeGate() {
        open();
        // The decodes still under way use this gate's decoder.
        engine::TextureCache::instance().waitForDecodes();
        engine::TextureCache::instance().setDecoder({});
    }
    DecodeGate(const DecodeGate&) = delete;
    DecodeGate& operator=(const DecodeGate&) = delete;

    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

private:
    engine::Platform* platform_;
    const std::thread::id gameThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

TEST_F(ScenarioTest, LaunchShowsTheLoadingPercentageThenTheTitleWithItsPlayLabel) {
    driver = std::make_unique<engine::HeadlessDriver>();
    // The first frame must not end by waiting for the decodes the gate holds.
    engine::Director::instance().setHeadlessFramesWaitForLoads(false);
    DecodeGate gate;
    driver->start(*delegate);
    EXPECT_NE(driver->findText("0%"), nullptr);
    gate.open();
    engine::Director::instance().setHeadlessFramesWaitForLoads(true);
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(2);
    ASSERT_NE(dynamic_cast<SplashScene*>(runningLayer()), nullptr);
    EXPECT_NE(driver->findText("Play"), nullptr);
}

// The same through the command line, in each language.
struct LanguageCase {
    const char* option;
    const char* play;
};

class LanguageOptionTest : public ScenarioTest,
                           public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageOptionTest, TitleSpeaksTheChosenLanguage) {
    engine::AppOptions options;
    options.language = GetParam().option;
    options.resourceFolder = SV_RESOURCE_DIR;
    // Without a data folder the run would not be tied to the fixture's folder, where the save
    // belongs.
    options.dataFolder = folder.path();
    options.demoFolder = folder.file("shots");
    engine::Application application("Steel Vanguard", *delegate);
    // For English the script reads wait-loads, frames 2, expect-text Play, one command to a line.
    // The zero exit code below is what shows that the expected text was found.
    application.setDemoScript(std::string("wait-loads\nframes 2\nexpect-text ") + GetParam().play +
                              "\n");
    EXPECT_EQ(application.run(options), 0);
}

// No name function is given, so the cases are numbered: /0 is Russian and /1 is English.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageOptionTest,
                         ::testing::Values(LanguageCase{"ru", "Играть"},
                                           LanguageCase{"en", "Play"}));

TEST_F(ScenarioTest, PlayGoesThroughTheLoadingScreenToTheBase) {
    launchToTitle();
    driver->tap(kPlay);
    // Checked straight after the tap with no further steps, since the loading screen gives way to
    // the base once its loads are done.
    const auto* loading = dynamic_cast<LoadScene*>(runningLayer());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getNextSceneName(), "main");
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(2);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    // Leaving the title screen saved the profile, in the writable folder given.
    EXPECT_TRUE(std::filesystem::exists(folder.file("profile.plist")));
}

TEST_F(ScenarioTest, BackKeyOnTheTitleAsksAndLeavesOnlyWhenConfirmed) {
    launchToTitle();
    int asked = 0;
    std::function<void()> confirm;
    SplashScene::setBackConfirmation(
        [&](engine::Layer*, const std::string&, engine::Rect, std::function<void()> yes) {
            ++asked;
            confirm = std::move(yes);
        });
    driver->pressKey(engine::kKeyEnter);
    EXPECT_EQ(asked, 0);
    driver->pressBackspace();
    driver->pressBack();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    confirm();
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    SplashScene::setBackConfirmation({});
}

// The back key's question names what yes does, and a second tap where Play was does not answer it.
TEST_F(ScenarioTest, ATapWherePlayWasDoesNotAnswerTheBackKeysQuestion) {
    launchToTitle();
    driver->pressBack();
    driver->step(2);
    ASSERT_TRUE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_NE(driver->findText("Leave the game?"), nullptr);
    driver->tap(kPlay);
    driver->step(30);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    EXPECT_TRUE(ConfirmationWindow::hasWindowOnScreen());
}

// The demo as it runs for someone who has never played: no save file yet.
class NewPlayerDemoTest : public ScenarioTest {
protected:
    // Set in the constructor because the test framework calls SetUp after it, and the choice has
    // to be known by then.
    NewPlayerDemoTest() { newPlayer = true; }
};

TEST_F(NewPlayerDemoTest, PlaysFromTheTitleToABattleIntoScreenshots) {
    engine::AppOptions options;
    options.language = "en";
    options.resourceFolder = SV_RESOURCE_DIR;
    options.dataFolder = folder.path();
    options.demoFolder = folder.file("demo");
    std::filesystem::create_directories(options.demoFolder);
    engine::Application application("Steel Vanguard", *delegate);
    application.setDemoScript(AppDelegate::demoScript());
    ASSERT_EQ(application.run(options), 0);
    for (const char* shot :
         {"01-loading.png", "02-title.png", "03-base.png", "04-barracks.png", "05-rally.png",
          "06-campaign-map.png", "07-stages.png", "08-deployment.png", "09-battle.png"})
        EXPECT_TRUE(std::filesystem::exists(options.demoFolder + "/" + shot)) << shot;
    // It got as far as the battle: the first four tutorials, the last ended by Begin battle,
    // are done.
    const auto save = engine::plist::readFile(folder.file("profile.plist"));
    // These two are fatal because the size check below follows both pointers.
    ASSERT_NE(save, nullptr);
    ASSERT_NE(save->arrayValue("tutorials"), nullptr);
    EXPECT_EQ(save->arrayValue("tutorials")->size(), 4u);
}

TEST_F(ScenarioTest, DemoWithoutADataFolderLeavesThePlayersSaveAlone) {
    const std::string home = folder.file("xdg");
    const char* oldHome = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may invalidate what getenv returned. The pointer itself is
    // later compared with null to tell an unset variable from an empty one.
    const std::string keptHome = oldHome != nullptr ? oldHome : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    engine::AppOptions options;
    options.language = "en";
    options.resourceFolder = SV_RESOURCE_DIR;
    // The data folder is left unset on purpose: that is the case under test.
    options.demoFolder = folder.file("demo");
    std::filesystem::create_directories(options.demoFolder);
    engine::Application application("Steel Vanguard", *delegate);
    application.setDemoScript(AppDelegate::demoScript());
    // The result is held until the environment is restored, because a failed ASSERT returns at
    // once and would leave the changed variable to later tests.
    const int result = application.run(options);
    if (oldHome != nullptr)
        ::setenv("XDG_DATA_HOME", keptHome.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(result, 0);
    // The last screenshot shows that the demo reached the battle, so the absent save is not merely
    // the result of stopping early.
    EXPECT_TRUE(std::filesystem::exists(options.demoFolder + "/09-battle.png"));
    EXPECT_FALSE(std::filesystem::exists(home + "/steel-vanguard/profile.plist"));
}

TEST_F(ScenarioTest, TheShopReachesTheDesktopStoreFromLaunch) {
    launchToTitle();
    // The test sets up no store itself, so the price has to come from what the launch prepared.
    EXPECT_EQ(BillingManager::getInstance()->getPriceText("diamonds_pack_1"), "$0.99");
}

}  // namespace
