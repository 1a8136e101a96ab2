/*
 * Steps the shared director by hand and checks what each frame or event does to scenes, timers,
 * pooled objects, drawing and input. Scene changes and the release of unkept objects wait for
 * mainLoopStep, so tests compare the state before and after a step, while handleEvent acts at
 * once. Scenes and nodes report through journals and flags owned by the test, which can be read
 * after the objects are gone. Tests of drawing or of window mapping first give the director a
 * TestPlatform with a window size; the others run without one.
 */
#include "SceneTestSupport.h"
#include "engine/core/GameThread.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using scene_test::SceneTest;
using scene_test::TestPlatform;

namespace {

// A scene that writes its entering, leaving and destruction into a journal.
class JournalScene : public Scene {
public:
    JournalScene(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    // Written by the destructor, so the journal shows when the last reference went, apart from
    // when the scene left the screen.
    ~JournalScene() override { journal_.push_back(name_ + " released"); }
    void onEnter() override {
        // The entry is made before the base class does its work, so it marks the start of
        // entering.
        journal_.push_back(name_ + " enter");
        Scene::onEnter();
    }
    void onExit() override {
        journal_.push_back(name_ + " exit");
        Scene::onExit();
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// A node that tells when it is deleted.
class MortalNode : public Node {
public:
    // The flag belongs to the test, which can learn of the deletion without touching a node that
    // may be gone.
    explicit MortalNode(bool& deleted) : deleted_(deleted) {}
    ~MortalNode() override { deleted_ = true; }

private:
    bool& deleted_;
};

// A layer that records the touches and keys it gets.
class InputLayer : public Layer {
public:
    // Returning true claims the touch. Nothing is switched on by the layer itself: each test
    // enables touches and keys as it needs them.
    bool onTouchBegan(Touch* touch) override {
        touches.push_back(touch->getLocation());
        return true;
    }
    void onKeyPressed(int keyCode) override { keys.push_back(keyCode); }

    std::vector<Vec2> touches;
    std::vector<int> keys;
};

// The defaults serve events that carry no touch, such as Background and Quit. Positions are window
// pixels with y down, not design points.
InputEvent event(InputEvent::Type type, int touchId = 0, Vec2 position = {}) {
    InputEvent e;
    e.type = type;
    e.touchId = touchId;
    e.position = position;
    return e;
}

InputEvent keyPress(int keyCode) {
    InputEvent e;
    e.type = InputEvent::Type::KeyPressed;
    e.keyCode = keyCode;
    return e;
}

// GoogleTest builds a new fixture for each test, so the journal starts empty, while the director
// is the one shared instance.
class DirectorTest : public SceneTest {
protected:
    Director& director = Director::instance();
    std::vector<std::string> journal;
};

TEST_F(DirectorTest, ReplacingASceneWaitsForTheNextFrame) {
    director.runWithScene(makeAutoreleased<JournalScene>("title", journal));
    director.mainLoopStep(0);
    ASSERT_EQ(journal, (std::vector<std::string>{"title enter"}));

    auto* base = makeAutoreleased<JournalScene>("base", journal);
    // This only notes the wish. Until the next step the old scene stays in charge and the journal
    // gets no new entry.
    director.replaceScene(base);
    EXPECT_NE(director.getRunningScene(), base);
    EXPECT_EQ(journal.size(), 1u);

    director.mainLoopStep(0);
    // The old scene exits and is destroyed before the new one enters, so the two are never on
    // stage together.
    EXPECT_EQ(journal, (std::vector<std::string>{"title enter", "title exit", "title released",
                                                 "base enter"}));
    EXPECT_EQ(director.getRunningScene(), base);
    EXPECT_TRUE(base->isRunning());
}

TEST_F(DirectorTest, TheLastSceneAskedForInAFrameWins) {
    director.runWithScene(makeAutoreleased<JournalScene>("title", journal));
    director.mainLoopStep(0);
    director.replaceScene(makeAutoreleased<JournalScene>("battle", journal));
    // Replaces the waiting scene instead of queueing behind it. "battle" is then held by the
    // release pool alone, so its entry comes last, after "base" has entered.
    director.replaceScene(makeAutoreleased<JournalScene>("base", journal));
    director.mainLoopStep(0);
    // The scene passed over never enters and goes with the frame's release pool.
    EXPECT_EQ(journal, (std::vector<std::string>{"title enter", "title exit", "title released",
                                                 "base enter", "battle released"}));
}

TEST_F(DirectorTest, TheLeavingScenesTimersAndActionsStop) {
    Scene* first = Scene::create();
    int ticks = 0;
    // An interval of 0 fires once in each frame, whatever its length.
    first->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    director.runWithScene(first);
    director.mainLoopStep(0.1f);
    EXPECT_EQ(ticks, 1);
    // Without this reference the scene would be destroyed by the switch, and a silent timer would
    // prove nothing about leaving the tree.
    RefPtr<Scene> kept(first);  // still alive, but out of the tree
    director.replaceScene(Scene::create());
    // The first step makes the switch and the second gives a leftover timer another chance. The
    // count stays at 1 through both, so the timer doesn't fire in the switching frame either.
    director.mainLoopStep(0.1f);
    director.mainLoopStep(0.1f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(kept->isRunning());
}

TEST_F(DirectorTest, ObjectsNobodyKeepsAreReleasedAtTheEndOfTheFrame) {
    bool looseDeleted = false, keptDeleted = false, attachedDeleted = false;
    director.runWithScene(Scene::create());
    // Nothing but the release pool holds this one, so it lives until the pool is emptied at the
    // end of the step.
    makeAutoreleased<MortalNode>(looseDeleted);
    RefPtr<Node> kept = makeAutoreleased<MortalNode>(keptDeleted);
    // The first scene counts as running straight after runWithScene, before any step. Being its
    // child is enough to keep the node alive.
    director.getRunningScene()->addChild(makeAutoreleased<MortalNode>(attachedDeleted));
    EXPECT_FALSE(looseDeleted);

    director.mainLoopStep(0);
    EXPECT_TRUE(looseDeleted);
    EXPECT_FALSE(keptDeleted);
    EXPECT_FALSE(attachedDeleted);
    EXPECT_EQ(ReleasePool::current().size(), 0u);
}

TEST_F(DirectorTest, AStoppedLoopRunsPostedTasksButNoTimersNorDrawing) {
    TestPlatform platform;
    director.setPlatform(&platform);
    int ticks = 0, tasks = 0;
    bool wentBack = false, cameBack = false;
    director.setBackgroundHandler([&] { wentBack = true; });
    director.setForegroundHandler([&] { cameBack = true; });
    Scene* scene = Scene::create();
    scene->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    director.runWithScene(scene);

    // Sent before any frame has run, so the counts of ticks and drawn frames must still be 0 after
    // the next step.
    director.handleEvent(event(InputEvent::Type::Background));
    EXPECT_TRUE(wentBack);
    EXPECT_FALSE(director.isAnimating());
    GameThread::instance().post([&tasks] { ++tasks; });
    bool looseDeleted = false;
    // Made while the loop is stopped, to show that the pool is still emptied; otherwise objects
    // would pile up in the background.
    makeAutoreleased<MortalNode>(looseDeleted);
    director.mainLoopStep(1.0f / 60);
    EXPECT_EQ(tasks, 1);
    EXPECT_TRUE(looseDeleted);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(platform.backend.framesEnded(), 0);

    director.handleEvent(event(InputEvent::Type::Foreground));
    EXPECT_TRUE(cameBack);
    // The same kind of step now ticks and draws once: the timer was paused, not lost, and missed
    // frames are not made up.
    director.mainLoopStep(1.0f / 60);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(platform.backend.framesEnded(), 1);
}

TEST_F(DirectorTest, WithoutAPlatformFramesRunWithoutDrawing) {
    int ticks = 0;
    Scene* scene = Scene::create();
    // Gives the scene something to draw, so the steps really meet the case of having no platform
    // to draw on.
    scene->addChild(Sprite::fromTexture(makeTexture(4, 4).get()));
    scene->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    director.runWithScene(scene);
    director.mainLoopStep(0.1f);
    director.mainLoopStep(0.1f);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(director.getFrameCount(), 2u);
}

TEST_F(DirectorTest, TheRunningSceneIsDrawnThroughTheLetterBox) {
    TestPlatform platform({1920, 1080});
    director.setPlatform(&platform);
    platform.backend.setRecording(true);
    director.runWithScene(Scene::create());
    director.getRunningScene()->addChild(Sprite::fromTexture(makeTexture(4, 4).get()));
    director.mainLoopStep(0);
    // The single sprite makes the single draw call; the scene itself adds none.
    EXPECT_EQ(platform.backend.stats().drawCalls, 1);
    // 1920 / 960 and 1080 / 540 are both 2, so the picture fills the window without bars.
    EXPECT_EQ(platform.backend.viewport().scale, 2);
    EXPECT_EQ(platform.backend.viewport().window, Size(1920, 1080));
}

// One window with its expected scale, in pixels per design point, and the size of its left and top
// bars, in pixels.
struct LetterBox {
    Size window;
    float scale;
    Vec2 offset;
    Vec2 pixel;   // a point in the window, y down
    Vec2 design;  // where it lands in the design area, y up
};

// GoogleTest finds this by its name and the argument's namespace, and uses it to show the
// parameter; without it the struct would be printed as raw bytes.
void PrintTo(const LetterBox& box, std::ostream* out) {
    *out << box.window.width << " x " << box.window.height;
}

// SceneTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LetterBoxTest : public SceneTest, public ::testing::WithParamInterface<LetterBox> {};

TEST_P(LetterBoxTest, WindowPixelsMapToDesignPoints) {
    const LetterBox box = GetParam();
    TestPlatform platform(box.window);
    Director& director = Director::instance();
    director.setPlatform(&platform);
    // The viewport follows from the platform's window alone; no scene or frame is needed.
    const Viewport viewport = director.getViewport();
    EXPECT_FLOAT_EQ(viewport.scale, box.scale);
    EXPECT_EQ(viewport.offset, box.offset);
    const Vec2 design = director.windowToDesign(box.pixel);
    EXPECT_NEAR(design.x, box.design.x, 1e-3);
    EXPECT_NEAR(design.y, box.design.y, 1e-3);
}

// The scale is the smaller of width / 960 and height / 540, and what is left over is split between
// two bars. For 480x400 that is the smaller of 0.5 and about 0.74, so the picture is 270 pixels
// high and the bars are (400 - 270) / 2 = 65. Pixel (240, 200) becomes x = 240 / 0.5 = 480 and y =
// 540 - (200 - 65) / 0.5 = 270.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterBoxTest,
    ::testing::Values(LetterBox{{960, 540}, 1, {0, 0}, {0, 0}, {0, 540}},
                      LetterBox{{1920, 1080}, 2, {0, 0}, {1920, 1080}, {960, 0}},
                      // Taller than wide enough: bars above and below.
                      LetterBox{{960, 1080}, 1, {0, 270}, {480, 270}, {480, 540}},
                      // Wider: bars left and right.
                      LetterBox{{1200, 540}, 1, {120, 0}, {120, 540}, {0, 0}},
                      LetterBox{{480, 400}, 0.5f, {0, 65}, {240, 200}, {480, 270}}));

TEST_F(DirectorTest, TouchesAndKeysReachALayerInDesignPoints) {
    TestPlatform platform({1920, 1080});
    director.setPlatform(&platform);
    director.runWithScene(Scene::create());
    auto* layer = makeAutoreleased<InputLayer>();
    layer->setTouchMode(InputHandler::Mode::OneByOne);
    layer->setTouchEnabled(true);
    layer->setKeyboardEnabled(true);
    director.getRunningScene()->addChild(layer);

    director.handleEvent(event(InputEvent::Type::TouchBegan, 1, {200, 100}));
    director.handleEvent(event(InputEvent::Type::TouchEnded, 1, {200, 100}));
    director.handleEvent(keyPress(kKeyBack));
    // The scale is 2, so pixel (200, 100) is (100, 50) from the top left, and turning y upwards
    // gives 540 - 50 = 490. No step was needed: events go straight to the layer.
    EXPECT_EQ(layer->touches, (std::vector<Vec2>{{100, 490}}));
    EXPECT_EQ(layer->keys, (std::vector<int>{kKeyBack}));

    // Out of the running scene the layer hears nothing.
    RefPtr<InputLayer> kept(layer);
    layer->removeFromParent();
    // A new touch id, so the silence can't come from the earlier touch, which has already ended.
    director.handleEvent(event(InputEvent::Type::TouchBegan, 2, {200, 100}));
    director.handleEvent(keyPress(kKeyBack));
    EXPECT_EQ(kept->touches.size(), 1u);
    EXPECT_EQ(kept->keys.size(), 1u);
}

TEST_F(DirectorTest, ADisabledLayerHearsNothing) {
    director.runWithScene(Scene::create());
    auto* layer = makeAutoreleased<InputLayer>();
    layer->setTouchMode(InputHandler::Mode::OneByOne);
    director.getRunningScene()->addChild(layer);
    director.handleEvent(event(InputEvent::Type::TouchBegan, 1, {10, 10}));
    EXPECT_TRUE(layer->touches.empty());

    // Switching touches on works at once for a layer already in the running scene, without a frame
    // in between.
    layer->setTouchEnabled(true);
    director.handleEvent(event(InputEvent::Type::TouchBegan, 2, {10, 10}));
    EXPECT_EQ(layer->touches.size(), 1u);
}

TEST_F(DirectorTest, QuitEndsTheApplication) {
    EXPECT_FALSE(director.hasEnded());
    // Quit is handled even with no scene running.
    director.handleEvent(event(InputEvent::Type::Quit));
    EXPECT_TRUE(director.hasEnded());
}

}  // namespace
