// Touch, key and wheel dispatch: claiming, swallowing, the two touch modes, drawing order,
// hidden handlers and changes made from inside callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine_input/InputTestScene.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// A node that takes input and writes down what it gets.
class Probe : public Node, public InputHandler {
public:
    Probe(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    // The dispatcher is handed plain pointers, so a probe has to take itself off its lists before
    // it dies. This also covers a probe that was registered but never entered the scene.
    ~Probe() override { unregister(); }
    void onExit() override {
        Node::onExit();
        // Unregistering on exit stops input as soon as the probe leaves the running scene, even if
        // something still holds a reference to it.
        unregister();
    }

    void registerTouches() { Director::instance().getInputDispatcher().addTouchHandler(this); }
    void unregister() {
        // Both lists are cleared whatever the probe registered for. The removal therefore has to
        // accept a handler that is not on the list, and a second call when the destructor follows
        // onExit.
        Director::instance().getInputDispatcher().removeTouchHandler(this);
        Director::instance().getInputDispatcher().removeKeyHandler(this);
    }

    Node* inputNode() override { return this; }
    Mode touchMode() const override { return mode; }
    bool swallowsTouches() const override { return swallows; }

    bool onTouchBegan(Touch*) override {
        write("began");
        // The hook runs after the entry is written and before the claim is returned. Since
        // `claims` is read afterwards, a hook may remove the probe from the scene but must not
        // destroy it.
        if (onBegan)
            onBegan();
        return claims;
    }
    void onTouchMoved(Touch*) override { write("moved"); }
    void onTouchEnded(Touch*) override {
        write("ended");
        if (onEnded)
            onEnded();
    }
    void onTouchCancelled(Touch*) override { write("cancelled"); }
    void onTouchesBegan(const std::vector<Touch*>& t) override { writeSet("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { writeSet("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { writeSet("ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { writeSet("cancelled", t); }
    void onKeyPressed(int key) override { write("key" + std::to_string(key)); }
    void onWheel(Vec2, float) override { write("wheel"); }

    // With these defaults a probe claims each touch it is offered and keeps it from handlers
    // below; a test changes only the setting it is about.
    Mode mode = Mode::OneByOne;
    bool swallows = true;
    bool claims = true;
    std::function<void()> onBegan;
    std::function<void()> onEnded;

private:
    void write(const std::string& what) { log_.push_back(name_ + ":" + what); }
    void writeSet(const std::string& what, const std::vector<Touch*>& touches) {
        // The star and count mark the all-at-once form: two fingers beginning together give
        // "began*2", while a one-by-one call gives plain "began".
        write(what + "*" + std::to_string(touches.size()));
    }

    std::string name_;
    // Shared by the probes of a test, so one list shows the order in which different handlers were
    // called.
    Log& log_;
};

// Probes write into one log, and a test compares that log whole. An extra, missing or misplaced
// call fails it, not just a wrong one.
class InputDispatcherTest : public InputTestScene {
protected:
    // A probe added to `parent` (the scene by default) at z-order `z`, taking touches.
    Probe* probe(const std::string& name, int z = 0, Node* parent = nullptr) {
        Probe* p = makeAutoreleased<Probe>(name, log_);
        (parent ? parent : scene_)->addChild(p, z);
        p->registerTouches();
        return p;
    }
    // One finger goes down, moves once and lifts where it moved to, so a claimer logs began, moved
    // and ended exactly once.
    void touch(Vec2 from, Vec2 to, int id = 0) {
        input().touchBegan(id, from);
        input().touchMoved(id, to);
        input().touchEnded(id, to);
    }

    Log log_;
};

// Touches are offered from the top down. The higher probe claims and swallows, so the lower one is
// not even asked, and the later phases go to the claimer alone.
TEST_F(InputDispatcherTest, TopmostClaimerSwallowsTheWholeTouch) {
    probe("low", 0);
    probe("high", 1);
    touch({1, 1}, {2, 2});
    EXPECT_EQ(log_, (Log{"high:began", "high:moved", "high:ended"}));
}

TEST_F(InputDispatcherTest, ClaimerThatDoesNotSwallowLetsOthersClaimToo) {
    probe("low", 0);
    // Without swallowing, the offer goes on after a claim. Both probes then own the touch, and
    // each phase reaches both, top first, before the next phase begins.
    probe("high", 1)->swallows = false;
    touch({1, 1}, {2, 2});
    EXPECT_EQ(log_, (Log{"high:began", "low:began", "high:moved", "low:moved", "high:ended",
                         "low:ended"}));
}

TEST_F(InputDispatcherTest, HandlerThatDeclinesGetsNothingMore) {
    probe("low", 0);
    // The probe still has `swallows` set, but that counts only together with a claim, so the lower
    // probe is offered the touch and takes it.
    probe("high", 1)->claims = false;
    touch({1, 1}, {2, 2});
    EXPECT_EQ(log_, (Log{"high:began", "low:began", "low:moved", "low:ended"}));
}

TEST_F(InputDispatcherTest, TheTopmostClaimerKeepsTheTouchFromEverythingItCovers) {
    probe("button", 0);
    probe("window", 5);
    tap({1, 1});
    EXPECT_EQ(log_, (Log{"window:began", "window:ended"}));
}

TEST_F(InputDispatcherTest, DrawingOrderFollowsTheTree) {
    // A child below z 0 is drawn before its parent; a later sibling of equal z on top.
    Probe* parent = probe("parent", 0);
    // A braced list is evaluated left to right, so "parent" is in the scene before its children
    // are added and "sibling" comes last.
    for (Probe* p :
         {parent, probe("under", -1, parent), probe("over", 0, parent), probe("sibling", 0)}) {
        // Everyone declines, so the offer runs through all four probes and the log shows the full
        // order: the reverse of drawing under, parent, over, sibling.
        p->claims = false;
    }
    tap({1, 1});
    EXPECT_EQ(log_, (Log{"sibling:began", "over:began", "parent:began", "under:began"}));
}

TEST_F(InputDispatcherTest, AllAtOnceGetsWhatOneByOneAboveLeaves) {
    // The claimer sits between two all-at-once probes. One-by-one handlers are asked first, even
    // though "above" is drawn higher. The claim then hides the touch only from the set handler
    // beneath it, so "above" still gets its set and "below" gets none.
    Probe* below = probe("below", 0);
    below->mode = InputHandler::Mode::AllAtOnce;
    Probe* claimer = probe("claimer", 1);
    Probe* above = probe("above", 2);
    above->mode = InputHandler::Mode::AllAtOnce;

    touch({1, 1}, {2, 2});
    EXPECT_EQ(log_, (Log{"claimer:began", "above:began*1", "claimer:moved", "above:moved*1",
                         "claimer:ended", "above:ended*1"}));

    log_.clear();
    // With nobody claiming, both set handlers get the touch, topmost first.
    claimer->claims = false;
    tap({1, 1});
    EXPECT_EQ(log_, (Log{"claimer:began", "above:began*1", "below:began*1", "above:ended*1",
                         "below:ended*1"}));
}

TEST_F(InputDispatcherTest, HiddenOrDetachedHandlersGetNothing) {
    Node* hiddenParent = Node::create();
    scene_->addChild(hiddenParent, 3);
    // The child's own flag stays visible here; it is the hidden ancestor that must keep it out.
    hiddenParent->setVisible(false);
    probe("inHidden", 0, hiddenParent);
    probe("hidden", 2)->setVisible(false);
    Probe* detached = makeAutoreleased<Probe>("detached", log_);
    // Registered but never given a parent, so it is not part of the running scene.
    detached->registerTouches();
    // The one probe that may react takes sets, which come after the one-by-one offers. If any of
    // the other three claimed the touch, its log entries would be missing.
    probe("shown", 1)->mode = InputHandler::Mode::AllAtOnce;
    tap({1, 1});
    input().wheel({1, 1}, 1);
    EXPECT_EQ(log_, (Log{"shown:began*1", "shown:ended*1", "shown:wheel"}));
}

TEST_F(InputDispatcherTest, HiddenLayerGetsNothingUntilShownAgain) {
    struct CountingLayer : Layer {
        int sets = 0;
        void onTouchesBegan(const std::vector<Touch*>&) override { ++sets; }
    };
    auto* layer = makeAutoreleased<CountingLayer>();
    // Enabled before the layer enters the scene. It is not enabled again after being shown, so
    // hiding must only pause its input and not lose the setting.
    layer->setTouchEnabled(true);
    scene_->addChild(layer);
    layer->setVisible(false);
    tap({1, 1});
    EXPECT_EQ(layer->sets, 0);
    layer->setVisible(true);
    tap({1, 1});
    EXPECT_EQ(layer->sets, 1);
}

TEST_F(InputDispatcherTest, HandlerRemovedDuringDispatchGetsNothingMore) {
    Probe* low = probe("low", 0);
    low->claims = true;
    Probe* high = probe("high", 1);
    high->swallows = false;
    // The top handler's began takes the one below out of the scene, and so destroys it.
    high->onBegan = [low] { low->removeFromParent(); };
    // Gives up the pool's hold on the new probes, leaving the scene as owner. Removing "low"
    // inside the callback then destroys it at once, while the dispatcher is still busy with the
    // same touch.
    ReleasePool::current().drain();
    touch({1, 1}, {2, 2});
    EXPECT_EQ(log_, (Log{"high:began", "high:moved", "high:ended"}));
}

TEST_F(InputDispatcherTest, ClaimerRemovingItselfOnBeganEndsTheOffer) {
    probe("low", 0);
    Probe* high = probe("high", 1);
    // Even without swallowing, "low" is not offered the touch once its claimer has left during
    // began. The claimer gets no moved or ended either, although it returned true.
    high->swallows = false;
    high->onBegan = [high] { high->removeFromParent(); };
    touch({1, 1}, {2, 2});
    EXPECT_EQ(log_, (Log{"high:began"}));
}

TEST_F(InputDispatcherTest, HandlerOutOfTheSceneButStillRegisteredGetsNothing) {
    // Unlike a probe, this handler does not unregister when its node leaves the scene, so the
    // dispatcher itself has to notice that the node is gone before offering the touch.
    struct Stubborn : InputHandler {
        Node* node = Node::create();
        bool offered = false;
        Node* inputNode() override { return node; }
        bool onTouchBegan(Touch*) override { return offered = true; }
    } stubborn;
    scene_->addChild(stubborn.node);
    input().addTouchHandler(&stubborn);
    Probe* top = probe("top", 1);
    top->swallows = false;
    top->onBegan = [&stubborn] { stubborn.node->removeFromParent(); };
    tap({1, 1});
    EXPECT_FALSE(stubborn.offered);
    // The handler lives on the stack and must be taken off the list before it goes out of scope.
    input().removeTouchHandler(&stubborn);
}

TEST_F(InputDispatcherTest, HandlerAddedDuringDispatchTakesPartFromTheNextTouch) {
    Probe* opener = probe("opener", 0);
    opener->swallows = false;
    opener->onEnded = [this, opener] {
        probe("window", 1);
        // Keep this last: clearing the function destroys the lambda being run, along with its
        // captured pointers. It also stops a later touch from opening a second window.
        opener->onEnded = nullptr;
    };
    tap({1, 1});
    EXPECT_EQ(log_, (Log{"opener:began", "opener:ended"}));
    log_.clear();
    tap({1, 1});
    EXPECT_EQ(log_, (Log{"window:began", "window:ended"}));
}

TEST_F(InputDispatcherTest, TouchesKeepCurrentPreviousAndStartLocations) {
    struct Keeper : InputHandler {
        Node* node;
        // Holds a reference, so the touch can be read after the callback has returned.
        RefPtr<Touch> touch;
        Node* inputNode() override { return node; }
        bool onTouchBegan(Touch* t) override {
            touch = t;
            return true;
        }
    } keeper;
    keeper.node = scene_;
    input().addTouchHandler(&keeper);
    input().touchBegan(7, {1, 1});
    input().touchMoved(7, {5, 2});
    input().touchMoved(7, {9, 4});
    ASSERT_TRUE(keeper.touch);
    EXPECT_EQ(keeper.touch->getId(), 7);
    EXPECT_EQ(keeper.touch->getLocation(), Vec2(9, 4));
    // The same touch object is updated in place. After (1,1), (5,2) and (9,4), the previous
    // location is that of the last move but one, while the start stays at (1,1).
    EXPECT_EQ(keeper.touch->getPreviousLocation(), Vec2(5, 2));
    EXPECT_EQ(keeper.touch->getStartLocation(), Vec2(1, 1));
    input().removeTouchHandler(&keeper);
}

TEST_F(InputDispatcherTest, SeveralFingersAtOnce) {
    Probe* pinch = probe("pinch", 0);
    pinch->mode = InputHandler::Mode::AllAtOnce;
    Probe* button = probe("button", 1);
    // The button is asked once per finger and declines both, so the two fingers reach "pinch"
    // together as one set. They are lifted in separate calls, which gives two sets of one.
    button->claims = false;

    input().touchesBegan({{1, {1, 1}}, {2, {5, 5}}});
    input().touchesMoved({{1, {0, 0}}, {2, {6, 6}}});
    input().touchEnded(1, {0, 0});
    input().touchEnded(2, {6, 6});
    EXPECT_EQ(log_, (Log{"button:began", "button:began", "pinch:began*2", "pinch:moved*2",
                         "pinch:ended*1", "pinch:ended*1"}));
    EXPECT_EQ(input().activeTouchCount(), 0u);
}

TEST_F(InputDispatcherTest, EachFingerIsClaimedOnItsOwn) {
    Probe* left = probe("left", 1);
    left->claims = false;
    probe("right", 0);
    input().touchBegan(1, {1, 1});
    // Finger 1 was declined on the left and belongs to "right". Changing the answer now affects
    // finger 2 only, and each move follows its own finger's claimer.
    left->claims = true;
    input().touchBegan(2, {1, 1});
    input().touchMoved(1, {2, 2});
    input().touchMoved(2, {2, 2});
    EXPECT_EQ(log_, (Log{"left:began", "right:began", "left:began", "right:moved", "left:moved"}));
}

TEST_F(InputDispatcherTest, UnknownOrRepeatedFingersAreHandledSafely) {
    probe("p", 0);
    input().touchMoved(9, {1, 1});
    input().touchEnded(9, {1, 1});
    EXPECT_TRUE(log_.empty());
    input().touchBegan(1, {1, 1});
    // A second began for a finger already down cancels the old touch and starts a new one, so a
    // single active touch remains.
    input().touchBegan(1, {2, 2});
    EXPECT_EQ(log_, (Log{"p:began", "p:cancelled", "p:began"}));
    EXPECT_EQ(input().activeTouchCount(), 1u);
}

TEST_F(InputDispatcherTest, CancellingAllTouchesTellsTheirReceivers) {
    probe("claimer", 1)->swallows = false;
    probe("all", 0)->mode = InputHandler::Mode::AllAtOnce;
    input().touchBegan(1, {1, 1});
    log_.clear();
    input().cancelAllTouches();
    // The finger is already forgotten, so its late lift must add no "ended" entry.
    input().touchEnded(1, {1, 1});
    EXPECT_EQ(log_, (Log{"claimer:cancelled", "all:cancelled*1"}));
    EXPECT_EQ(input().activeTouchCount(), 0u);
}

TEST_F(InputDispatcherTest, KeysGoToEveryKeyHandlerTopmostFirst) {
    // Added out of z order on purpose, so that registration order cannot pass for drawing order.
    // Keys are not claimed: all three probes get the press.
    for (auto [name, z] : {std::pair{"bottom", 0}, std::pair{"top", 2}, std::pair{"middle", 1}}) {
        Probe* p = makeAutoreleased<Probe>(name, log_);
        scene_->addChild(p, z);
        input().addKeyHandler(p);
    }
    input().keyPressed(kKeyBack);
    EXPECT_EQ(log_, (Log{"top:key6", "middle:key6", "bottom:key6"}));
}

}  // namespace
