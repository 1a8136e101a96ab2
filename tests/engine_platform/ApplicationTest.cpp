// The application loop in a window, the window's icon, and the fall-back to headless when no
// display opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "PlatformTestSupport.h"
#include "engine/app/AppDelegate.h"
#include "engine/app/Platforms.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

using namespace engine;
using platform_test::TempFolder;

namespace {

// Delegate that stands in for a game: it gives the Director one scene with a single colour layer
// and counts its launches, so a test can tell that the run reached it exactly once.
struct ColourDelegate : AppDelegate {
    void applicationDidFinishLaunching() override {
        auto* scene = Scene::create();
        scene->addChild(LayerColor::create({90, 30, 160, 255}));
        Director::instance().runWithScene(scene);
        ++launches;
    }
    int launches = 0;
};

// Sets an environment variable for the scope, restoring what was there.
class ScopedEnvironment {
public:
    // Only the pointer to the name is kept, so the name must outlive this object, as a string
    // literal does. The old value is copied before setenv, which may invalidate what getenv
    // returned.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // A variable that was unset is removed again rather than set to an empty value, since
        // programs can tell the two apart.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Captures stderr for the whole run. GoogleTest allows one such capture at a time, so a caller
// must not have one open.
int runGame(AppDelegate& delegate, const std::vector<std::string>& arguments, std::string* errors) {
    testing::internal::CaptureStderr();
    const int exitCode = platform_test::runApplication(delegate, arguments);
    *errors = testing::internal::GetCapturedStderr();
    return exitCode;
}

}  // namespace

TEST(Application, WindowRunsItsFramesAndWritesTheScreenshot) {
    if (!std::getenv("SDL_VIDEODRIVER"))
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    TempFolder folder;
    const std::string shot = folder.file("window.png");
    ColourDelegate delegate;
    std::string errors;
    EXPECT_EQ(runGame(delegate,
                      {"--data-dir", folder.file("data"), "--frames", "3", "--screenshot", shot},
                      &errors),
              0);
    EXPECT_EQ(delegate.launches, 1);
    // This tells a windowed run from the fall-back, which also exits with 0 and writes its
    // screenshot.
    EXPECT_EQ(errors.find("running headless"), std::string::npos) << errors;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
    // The Director outlives the run, so a platform left in it would carry over into later tests.
    EXPECT_EQ(Director::instance().getPlatform(), nullptr);
}

TEST(Application, NoDisplaySaysSoAndRunsHeadless) {
    // An unknown driver name makes opening fail even on a machine that has a display.
    ScopedEnvironment noDriver("SDL_VIDEODRIVER", "no-such-driver");
    TempFolder folder;
    const std::string shot = folder.file("headless.png");
    ColourDelegate delegate;
    std::string errors;
    EXPECT_EQ(runGame(delegate,
                      {"--data-dir", folder.file("data"), "--frames", "2", "--screenshot", shot},
                      &errors),
              0);
    EXPECT_EQ(delegate.launches, 1);
    EXPECT_NE(errors.find("No display could be opened"), std::string::npos) << errors;
    EXPECT_NE(errors.find("running headless"), std::string::npos) << errors;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
}

TEST(Application, TheWindowShowsItsIconAndOpensWithoutOne) {
    if (!std::getenv("SDL_VIDEODRIVER"))
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    std::string error;
    auto window = openWindowPlatform("icon test", {320, 240}, error);
    ASSERT_NE(window, nullptr) << error;
    // Capturing starts once the window is open, so messages logged while opening it cannot upset
    // the check for an empty log.
    platform_test::LogCapture log;
    EXPECT_TRUE(window->setWindowIcon(std::string(SV_RESOURCE_DIR) + "/app_icon/48.png"));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(window->setWindowIcon("no/such/icon.png"));
    EXPECT_TRUE(log.contains("Window icon no/such/icon.png cannot be read"));
}
