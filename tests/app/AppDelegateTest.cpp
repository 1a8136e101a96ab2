/*
 * Launches the application's delegate under the test driver and checks what launch, background and
 * foreground do to files, analytics, scenes, texts and progress bars. SetUp registers a recorder
 * that adds analytics method names to the fixture's list in call order. Each test calls
 * driver->start itself, so it can first prepare the files that launch will find.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/AppTestSupport.h"
#include "app/LoadScene.h"
#include "app/SplashScene.h"
#include "catalogue/LocalisedStrings.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "profile/ITrackedBar.h"
#include "profile/ProgressesManager.h"

namespace {

using app_testing::AppTest;

// Remembers the analytics calls by method name.
class RecordingAnalytics : public engine::NativeService {
public:
    explicit RecordingAnalytics(std::vector<std::string>& calls) : calls_(calls) {}
    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>&) override {
        calls_.emplace_back(method);
        // An empty string still fills the optional, so the caller gets an answer rather than none.
        return std::string();
    }

private:
    // A reference, because the bridge is given the recorder while the test reads the list.
    std::vector<std::string>& calls_;
};

// A progress bar that counts how often it was told to catch up with the wall clock.
class CountingBar : public engine::Ref, public ITrackedBar {
public:
    bool isEnd() const override { return false; }
    void updateTime() override { ++updates; }
    int getBuildType() const override { return 1; }
    int updates = 0;
};

class AppDelegateTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::NativeBridge::instance().registerService(
            std::string(engine::analytics::kService),
            std::make_unique<RecordingAnalytics>(analytics));
    }

    std::vector<std::string> analytics;
    AppDelegate delegate;
};

TEST_F(AppDelegateTest, LaunchRemovesTheTemporariesOfSavesCutShort) {
    for (const char* name : {"profile.plist.tmp.a1B2c3", "profile.plist.tmp.XyZ789"})
        writeText(name, std::string(1000, 'x'));
    // Both files must survive: this one has the right base name but a four-letter ending instead
    // of six characters, and the next has a matching ending but another base name.
    writeText("profile.plist.tmp.note", "not a temporary of ours");
    writeText("other.plist.tmp.a1B2c3", "another file's");
    driver->start(delegate);
    EXPECT_FALSE(std::filesystem::exists(file("profile.plist.tmp.a1B2c3")));
    EXPECT_FALSE(std::filesystem::exists(file("profile.plist.tmp.XyZ789")));
    EXPECT_TRUE(std::filesystem::exists(file("profile.plist.tmp.note")));
    EXPECT_TRUE(std::filesystem::exists(file("other.plist.tmp.a1B2c3")));
    // One log line covers both removals.
    EXPECT_EQ(logLinesWith("Removed 2 temporaries").size(), 1u);
}

TEST_F(AppDelegateTest, LaunchStartsASessionAndLoadsTheTitleScreen) {
    driver->start(delegate);
    EXPECT_EQ(analytics, std::vector<std::string>{"startSession"});
    EXPECT_DOUBLE_EQ(engine::Director::instance().getAnimationInterval(), 1.0 / 60);
    // The title screen is reached by way of a loading scene, which holds the name of the scene to
    // come.
    auto* loading = dynamic_cast<LoadScene*>(driver->runningScene()->getChildAt(0));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getNextSceneName(), "splash");
    finishLoading();
    // The change of scene shows only after further frames, so the driver is stepped before
    // looking.
    driver->step(2);
    EXPECT_NE(dynamic_cast<SplashScene*>(driver->runningScene()->getChildAt(0)), nullptr);
}

TEST_F(AppDelegateTest, CatalogueTextsAreLocalised) {
    driver->start(delegate);
    EXPECT_EQ(LocalisedStrings::get("condition_level_error"), "Your level is too low");
}

TEST_F(AppDelegateTest, BackgroundEndsTheSessionAndForegroundCatchesTheBarsUp) {
    driver->start(delegate);
    engine::RefPtr<CountingBar> bar = engine::makeRef<CountingBar>();
    ProgressesManager::getInstance()->registerProgressBar(bar.get());
    driver->sendToBackground();
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(analytics, (std::vector<std::string>{"startSession", "endSession"}));
    // Going to the background leaves the bar alone; catching up belongs to the return.
    EXPECT_EQ(bar->updates, 0);
    driver->advanceWall(3600);
    driver->bringToForeground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    // A whole hour away still means a single update.
    EXPECT_EQ(bar->updates, 1);
    EXPECT_EQ(analytics, (std::vector<std::string>{"startSession", "endSession", "startSession"}));
}

}  // namespace
