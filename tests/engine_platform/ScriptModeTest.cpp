// The script mode and the command line: scripts play through the driver, failures stop them
// with a message and a non-zero exit code.
#include <gtest/gtest.h>

#include <fstream>

#include "PlatformTestSupport.h"
#include "engine/app/AppDelegate.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SystemLabel.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"

using namespace engine;
using platform_test::RecordingLayer;
using platform_test::TempFolder;

namespace {

// A scene with a label and a layer that records touches; a tap turns the label's text, and a tap
// in the top right corner ends the game.
class TapCounterLayer : public RecordingLayer {
public:
    // The scripts read this label through expect-text, so its wording must match theirs.
    TapCounterLayer() {
        label_ = SystemLabel::create("taps: 0", "Helvetica", 30);
        label_->setPosition(480, 270);
        addChild(label_);
    }
    void onTouchEnded(Touch* touch) override {
        // The base records the touch first, so the size read next already includes it: the first
        // tap shows "taps: 1". Drags and holds count too, since they also end a touch.
        RecordingLayer::onTouchEnded(touch);
        label_->setString("taps: " + std::to_string(ended.size()));
        // These are design points in an area of 960x540, so the corner is the last 60 by 40
        // points. Other scripts must keep clear of it or they end the game.
        if (touch->getLocation().x > 900 && touch->getLocation().y > 500)
            Director::instance().end();
    }

private:
    // Borrowed: the layer holds the label as its child.
    SystemLabel* label_;
};

// Serves both ways of running: tests hand it to a driver directly or to a whole application. The
// launch count shows that the game started once.
struct TapCounterDelegate : AppDelegate {
    void applicationDidFinishLaunching() override {
        auto* scene = Scene::create();
        scene->addChild(LayerColor::create({30, 60, 90, 255}));
        scene->addChild(makeAutoreleased<TapCounterLayer>());
        Director::instance().runWithScene(scene);
        ++launches;
    }
    int launches = 0;
};

void writeFile(const std::string& path, const std::string& text) {
    // The temporary stream is closed before the function returns, so the file can be read at once.
    std::ofstream(path) << text;
}

}  // namespace

TEST(ScriptMode, PlaysEveryCommand) {
    TempFolder folder;
    TapCounterDelegate delegate;
    HeadlessDriver driver;
    driver.start(delegate);
    // The last argument is the folder that relative screenshot paths start from. The test never
    // makes the "shots" folder itself. The count reaches 3 because the tap, the drag and the hold
    // each end one touch.
    const ScriptResult result = runScript(driver, R"(# a comment, then a blank line

frames 5
tap 100 100
expect-text taps: 1
drag 100 100 400 300 6
hold 480 270 0.5
expect-text taps: 3
back
backspace
wait-wall 3600
screenshot shots/after.png
)",
                                          folder.path());
    EXPECT_TRUE(result.ok) << result.message;
    // The frames played also move the wall clock, so only a lower bound can be checked after the
    // wait of 3600 seconds.
    EXPECT_GE(driver.clock().wallSeconds(), 1'700'000'000 + 3600);
    const auto picture =
        Director::instance().getPlatform()->decodeImage(folder.file("shots/after.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 960);
    EXPECT_EQ(picture->height, 540);
}

// Each reason is looked for as a part of the message, so the table need not repeat the whole text.
TEST(ScriptMode, StopsAtTheFirstFailingLineWithAReason) {
    struct Case {
        std::string script;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {"frames 1\njump 3 4\nframes 1", 2, "unknown command jump"},
        {"tap 10", 1, "usage: tap X Y"},
        {"tap 10 20 30", 1, "usage: tap X Y"},
        {"frames -2", 1, "usage: frames N"},
        {"frames many", 1, "usage: frames N"},
        {"drag 1 2 3 4 0", 1, "usage: drag"},
        {"hold 1 2", 1, "usage: hold"},
        {"back now", 1, "usage: back"},
        {"wait-wall -5", 1, "usage: wait-wall"},
        {"screenshot", 1, "usage: screenshot PATH"},
        {"# looking for a label\n\nexpect-text Victory", 3,
         "no label reads \"Victory\"; shown: \"taps: 0\""},
        {"screenshot /proc/no-such-folder/x.png", 1, "not written"},
    };
    for (const Case& c : cases) {
        // Each script gets a new game, so the label reads "taps: 0" at the start, as the Victory
        // case expects.
        TapCounterDelegate delegate;
        HeadlessDriver driver;
        driver.start(delegate);
        platform_test::LogCapture quiet;
        const ScriptResult result = runScript(driver, c.script);
        EXPECT_FALSE(result.ok) << c.script;
        EXPECT_EQ(result.failedLine, c.line) << c.script;
        EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the message begins with the line number.
        EXPECT_EQ(result.message.rfind("line " + std::to_string(c.line) + ":", 0), 0u)
            << result.message;
    }
}

TEST(ScriptMode, TheGameEndingEndsTheScript) {
    const std::string quit = "frames 1\ntap 950 530\n";
    // Once the game has ended, remaining comments do no harm, but a command that can no longer be
    // played is a failure.
    for (const auto& [rest, ok] :
         {std::pair<std::string, bool>{"# nothing but comments left\n", true},
          std::pair<std::string, bool>{"expect-text taps: 1\n", false}}) {
        TapCounterDelegate delegate;
        HeadlessDriver driver;
        driver.start(delegate);
        const ScriptResult result = runScript(driver, quit + rest);
        EXPECT_EQ(result.ok, ok) << rest;
        if (!ok) {
            // The message names both places: the command that could not run and the line during
            // which the game ended.
            EXPECT_EQ(result.message, "line 3: the game ended at line 2, before the script did");
        }
    }
}

// Success and the help text give 0, a script that fails or cannot be read gives 1, and a command
// line with a bad value gives 2. In bad.txt nothing taps, so the label still reads "taps: 0" and
// not 9.
TEST(ScriptMode, CommandLineExitCodes) {
    TempFolder folder;
    writeFile(folder.file("good.txt"), "frames 2\ntap 10 10\nexpect-text taps: 1\n");
    writeFile(folder.file("bad.txt"), "frames 2\nexpect-text taps: 9\n");
    const std::string data = folder.file("data");
    const std::string resources = folder.path();
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{"--script", folder.file("good.txt")}, 0},
        {{"--script", folder.file("bad.txt")}, 1},
        {{"--script", folder.file("missing.txt")}, 1},
        {{"--headless", "--frames", "3"}, 0},
        {{"--frames", "zero"}, 2},
        {{"--help"}, 0},
    };
    for (const Case& c : cases) {
        // The folders shared by all the runs go first, then the arguments of the case.
        std::vector<std::string> arguments = {"--data-dir", data, "--resources", resources};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        TapCounterDelegate delegate;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int exitCode = platform_test::runApplication(delegate, arguments);
        // Fetching the text also ends the capture. GoogleTest allows one capture of a stream at a
        // time, so the next round could not start its own without this.
        testing::internal::GetCapturedStdout();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, c.exitCode) << c.arguments[0] << " " << errors;
        EXPECT_EQ(Director::instance().getPlatform(), nullptr);  // torn down after each run
    }
}

TEST(ScriptMode, HeadlessScreenshotAfterFramesAndTheDemo) {
    TempFolder folder;
    const std::string shot = folder.file("shot.png");
    // Only a path: the test doesn't make this folder, so the demo run has to.
    const std::string demo = folder.file("demo");
    // The screenshot run and the demo run each get a new delegate, so each must launch the game
    // exactly once.
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{"--headless", "--frames", "5", "--screenshot", shot},
          std::vector<std::string>{"--demo", demo}}) {
        std::vector<std::string> arguments = {"--data-dir", folder.file("data"), "--window",
                                              "800x600"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        TapCounterDelegate delegate;
        testing::internal::CaptureStdout();
        EXPECT_EQ(platform_test::runApplication(delegate, arguments), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(delegate.launches, 1);
    }
    // Only the presence of the pictures is checked, not what they show.
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
    EXPECT_TRUE(std::filesystem::is_regular_file(demo + "/01-start.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(demo + "/02-after-tap.png"));
}
