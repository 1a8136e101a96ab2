// The headless driver: machine events reach the game in design points, and the helpers play
// the game as a person would.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/app/AppDelegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SystemLabel.h"
#include "engine/testing/HeadlessDriver.h"

using namespace engine;
using platform_test::RecordingLayer;

namespace {

// Starts a driver on a scene holding one recording layer.
struct DriverWithLayer {
    // The options have to exist before the driver is built, so they come from a static helper in
    // the initialiser list. The scene is started last, with the layer already in it.
    explicit DriverWithLayer(Size window = {960, 540}) : driver(optionsFor(window)) {
        auto* scene = Scene::create();
        layer = makeAutoreleased<RecordingLayer>();
        scene->addChild(layer);
        driver.start(scene);
    }
    static HeadlessDriver::Options optionsFor(Size window) {
        HeadlessDriver::Options options;
        options.window = window;
        return options;
    }
    HeadlessDriver driver;
    // Borrowed: the scene holds the layer as its child, so this pointer is good while that scene
    // lives.
    RecordingLayer* layer = nullptr;
};

// The tolerance takes up float rounding, since a scale such as 800/960 has no exact binary form.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

}  // namespace

// Sends raw window events past the helpers, so the pixel to design conversion is tested by itself,
// including the flip of the y axis.
TEST(EventTranslation, WindowPixelsBecomeDesignPoints) {
    struct Case {
        Size window;
        Vec2 pixel;   // y down, as the machine reports it
        Vec2 design;  // y up
    };
    // At 800x600 the scale is the smaller of 800/960 and 600/540, so the picture is 450 pixels
    // high with bars of (600 - 450) / 2 = 75. Pixel (400, 300) then gives x = 400 / (5/6) = 480
    // and y = 540 - (300 - 75) / (5/6) = 270. At 1280x540 the scale is 1 and the bars are (1280 -
    // 960) / 2 = 160, so pixel (160, 540) is the bottom left corner.
    const Case cases[] = {
        {{960, 540}, {0, 0}, {0, 540}},         {{960, 540}, {960, 540}, {960, 0}},
        {{800, 600}, {400, 300}, {480, 270}},  // 4:3, scaled by 5/6 with bars of 75 above and below
        {{800, 600}, {0, 75}, {0, 540}},        {{800, 600}, {800, 525}, {960, 0}},
        {{1280, 540}, {160, 540}, {0, 0}},  // wider, with bars of 160 at the sides
        {{1920, 1080}, {960, 540}, {480, 270}},
    };
    for (const Case& c : cases) {
        DriverWithLayer setup(c.window);
        InputEvent down;
        down.type = InputEvent::Type::TouchBegan;
        down.position = c.pixel;
        setup.driver.sendWindowEvent(down);
        ASSERT_EQ(setup.layer->began.size(), 1u);
        expectNear(setup.layer->began[0], c.design);
    }
}

// The helper takes design points whatever the window. At 800x600 the point (120, 400) lies at
// about pixel (100, 191.7), so mixing up the two spaces would show there, while at 960x540 only
// the y flip would.
TEST(HeadlessDriver, TapReachesALayerAtItsDesignPoint) {
    for (Size window : {Size{960, 540}, Size{800, 600}}) {
        DriverWithLayer setup(window);
        setup.driver.tap({120, 400});
        ASSERT_EQ(setup.layer->began.size(), 1u);
        ASSERT_EQ(setup.layer->ended.size(), 1u);
        expectNear(setup.layer->began[0], {120, 400});
        expectNear(setup.layer->ended[0], {120, 400});
    }
}

TEST(HeadlessDriver, DragMovesInStepsAndHoldRunsTheFramesOfItsTime) {
    DriverWithLayer setup;
    // Four steps split the way into moves of (50, 25), so the first move lands at (150, 125) and
    // the starting point is not reported as a move.
    setup.driver.drag({100, 100}, {300, 200}, 4);
    ASSERT_EQ(setup.layer->moved.size(), 4u);
    expectNear(setup.layer->moved[0], {150, 125});
    expectNear(setup.layer->ended.at(0), {300, 200});

    // Both readings are taken after the drag, so only the frames of the hold are counted.
    const double before = setup.driver.clock().monotonicSeconds();
    const auto framesBefore = setup.driver.framesRun();
    setup.driver.hold({50, 50}, 2.0);
    // 120 frames held and one after the finger is lifted.
    EXPECT_EQ(setup.driver.framesRun() - framesBefore, 121u);
    // Each frame moves the monotonic clock by 1/60 of a second, so the lifting frame makes it
    // slightly more than the two seconds asked for.
    EXPECT_NEAR(setup.driver.clock().monotonicSeconds() - before, 121.0 / 60, 1e-9);
    // One end from the drag and one from the hold.
    EXPECT_EQ(setup.layer->ended.size(), 2u);
}

TEST(HeadlessDriver, KeysArriveAsTheBackAndBackspaceCodes) {
    DriverWithLayer setup;
    setup.driver.pressBack();
    setup.driver.pressBackspace();
    // The layer records keys on release, so this also shows that each press is completed, in the
    // order given.
    EXPECT_EQ(setup.layer->keys, (std::vector<int>{6, 7}));
}

TEST(HeadlessDriver, WallClockMovesWithoutFrames) {
    HeadlessDriver::Options options;
    options.wallSeconds = 1'000;
    HeadlessDriver driver(options);
    driver.step(90);  // a second and a half
    // 90 frames at 60 a second make 1.5 seconds, and the wall clock reports whole ones: 1000 + 1.5
    // reads as 1001.
    EXPECT_EQ(driver.clock().wallSeconds(), 1'001);
    driver.advanceWall(3600);
    EXPECT_EQ(driver.clock().wallSeconds(), 4'601);
    // Advancing the wall clock by an hour ran no frames.
    EXPECT_EQ(driver.framesRun(), 90u);
}

TEST(HeadlessDriver, FindsShownTextAndTaggedNodes) {
    HeadlessDriver driver;
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    auto* english = SystemLabel::create("Play", "Helvetica", 24);
    auto* russian = SystemLabel::create("Играть", "Helvetica", 24);
    auto* hidden = SystemLabel::create("Secret", "Helvetica", 24);
    // Hidden but tagged, so the same node tells the two searches apart: by text it is skipped, by
    // tag it is found.
    hidden->setVisible(false);
    hidden->setTag(42);
    layer->addChild(english);
    layer->addChild(russian);
    layer->addChild(hidden);
    scene->addChild(layer);
    driver.start(scene);

    EXPECT_EQ(driver.findText("Play"), english);
    EXPECT_EQ(driver.findText("Играть"), russian);
    // The whole text must match; a beginning is not enough.
    EXPECT_EQ(driver.findText("Pla"), nullptr);
    EXPECT_EQ(driver.findText("Secret"), nullptr);
    EXPECT_EQ(driver.findByTag(42), hidden);
    EXPECT_EQ(driver.findByTag(7), nullptr);
    EXPECT_EQ(driver.visibleTexts(), (std::vector<std::string>{"Play", "Играть"}));
    EXPECT_EQ(driver.runningScene(), scene);
}

TEST(HeadlessDriver, BackgroundAndForegroundReachTheDelegate) {
    struct Delegate : AppDelegate {
        void applicationDidFinishLaunching() override {
            // The delegate puts up its own scene, which is why the driver is started with the
            // delegate and not with a scene.
            Director::instance().runWithScene(Scene::create());
            ++launched;
        }
        void applicationDidEnterBackground() override { ++backgrounds; }
        void applicationWillEnterForeground() override { ++foregrounds; }
        int launched = 0, backgrounds = 0, foregrounds = 0;
    } delegate;

    HeadlessDriver driver;
    driver.start(delegate);
    EXPECT_EQ(delegate.launched, 1);
    driver.sendToBackground();
    EXPECT_EQ(delegate.backgrounds, 1);
    EXPECT_FALSE(Director::instance().isAnimating());
    // Nothing is drawn in the background, so there is no picture to take.
    EXPECT_TRUE(driver.capture().empty());
    // The scene survived the background, so a picture can be taken again at once.
    driver.bringToForeground();
    EXPECT_EQ(delegate.foregrounds, 1);
    EXPECT_FALSE(driver.capture().empty());
}

// The inner block destroys the driver before the checks, which look at the shared director and
// release pool that later tests will use too.
TEST(HeadlessDriver, TearingDownLeavesTheDirectorEmpty) {
    {
        HeadlessDriver driver;
        driver.start(Scene::create());
        driver.step(3);
    }
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
    EXPECT_EQ(Director::instance().getPlatform(), nullptr);
    EXPECT_EQ(ReleasePool::current().size(), 0u);
}
