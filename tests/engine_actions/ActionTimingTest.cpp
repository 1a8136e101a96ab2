// Action timing under explicit frame times: ends land exactly, sequences carry leftover time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Gives each test a fresh director with a running scene and one node in it. Time passes only
// through frames, so results do not depend on the speed of the machine.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is shared by the whole process, so actions and scenes of an earlier test
        // are cleared before the new scene starts.
        Director::instance().reset();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        node_ = Node::create();
        scene_->addChild(node_);
    }
    void TearDown() override { Director::instance().reset(); }

    // Steps the action manager directly with a chosen frame time. The first step counts in full:
    // four steps of 0.25 finish an action of one second.
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i)
            Director::instance().getActionManager().update(dt);
    }

    // Plain pointers that hold no reference. The nodes are kept alive by the scene tree, so a test
    // that takes node_ off its parent has to hold a reference itself.
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

struct TimingCase {
    std::string name;
    // A function rather than a ready action, because the table is built when the tests are
    // registered, before a director or a node has been set up.
    std::function<Action*()> make;
    float dt;
    int frames;
    Vec2 position;
    float scale;
    int opacity;
    // True when the action has ended and left the manager, false when it still runs after the last
    // frame.
    bool done;
};

class ActionTimingTable : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTimingTable, ReachesExpectedStateAfterFrames) {
    const TimingCase& c = GetParam();
    // The start must be set before the action runs, since both relative moves and the way to a
    // target are measured from it. The positions in the table count from (10, 10).
    node_->setPosition(10, 10);
    node_->runAction(c.make());
    frames(c.frames, c.dt);
    EXPECT_FLOAT_EQ(node_->getPositionX(), c.position.x);
    EXPECT_FLOAT_EQ(node_->getPositionY(), c.position.y);
    EXPECT_FLOAT_EQ(node_->getScale(), c.scale);
    EXPECT_EQ(node_->getOpacity(), c.opacity);
    // The position alone cannot show the end of an action, so the number of running ones is
    // compared too.
    EXPECT_EQ(node_->getNumberOfRunningActions(), c.done ? 0u : 1u);
}

// Expected values are start plus share of the way. ScaleToHalfway goes from 1 to 3, so half the
// time gives 2; FadeToHalfway goes from 255 to 55 and gives 155. Fields a case does not touch keep
// scale 1 and opacity 255. The last argument names each test after its case, so names have to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionTimingTable,
    ::testing::Values(
        TimingCase{"MoveToArrivesOnLastQuarter",
                   [] {
                       return MoveTo::create(1, {110, 50});
                   },
                   0.25f,
                   4,
                   {110, 50},
                   1,
                   255,
                   true},
        TimingCase{"MoveToThreeQuartersIsStillRunning",
                   [] {
                       // Three quarters of the way: 10 + 0.75 * 100 = 85 and 10 + 0.75 * 40 = 40.
                       return MoveTo::create(1, {110, 50});
                   },
                   0.25f,
                   3,
                   {85, 40},
                   1,
                   255,
                   false},
        TimingCase{"MoveToInSixtiethsEndsOnFrameSixty",
                   [] {
                       // One sixtieth has no exact binary form, so the steps add up with rounding
                       // errors. The move still has to end on frame 60 and land on its target.
                       return MoveTo::create(1, {70, 10});
                   },
                   1.0f / 60,
                   60,
                   {70, 10},
                   1,
                   255,
                   true},
        TimingCase{"MoveByAddsOffset",
                   [] {
                       // The offset is added to the start: 10 + 20 = 30 and 10 - 10 = 0.
                       return MoveBy::create(0.5f, {20, -10});
                   },
                   0.25f,
                   2,
                   {30, 0},
                   1,
                   255,
                   true},
        TimingCase{"ScaleToHalfway",
                   [] { return ScaleTo::create(1, 3); },
                   0.5f,
                   1,
                   {10, 10},
                   2,
                   255,
                   false},
        TimingCase{
            "FadeOutEnds", [] { return FadeOut::create(0.5f); }, 0.25f, 2, {10, 10}, 1, 0, true},
        TimingCase{"FadeToHalfway",
                   [] { return FadeTo::create(1, 55); },
                   0.5f,
                   1,
                   {10, 10},
                   1,
                   155,
                   false},
        TimingCase{"SequenceCarriesLeftoverIntoNextPart",
                   [] {
                       // After 0.6 s the first move has ended at 0.5 and the remaining 0.1 goes to
                       // the second: 0.1 / 0.5 * 100 = 20, so y is 30. Without the carried time y
                       // would still be 10.
                       return Sequence::create(MoveBy::create(0.5f, {100, 0}),
                                               MoveBy::create(0.5f, {0, 100}));
                   },
                   0.3f,
                   2,
                   {110, 30},
                   1,
                   255,
                   false},
        TimingCase{"SequenceOfThreeEndsTogether",
                   [] {
                       // The parts last 0.25, 0.25 and 0.5 s, which is exactly the four frames, so
                       // the whole sequence is done on the last one.
                       return Sequence::create(DelayTime::create(0.25f),
                                               MoveBy::create(0.25f, {40, 0}),
                                               ScaleTo::create(0.5f, 2));
                   },
                   0.25f,
                   4,
                   {50, 10},
                   2,
                   255,
                   true},
        TimingCase{"DelayHoldsTheMoveBack",
                   [] {
                       // Of the 1.5 s the delay uses one, which leaves half of the move: 10 + 0.5
                       // * 100 = 60.
                       return Sequence::create(DelayTime::create(1), MoveTo::create(1, {110, 10}));
                   },
                   0.5f,
                   3,
                   {60, 10},
                   1,
                   255,
                   false},
        TimingCase{"SpawnRunsPartsTogether",
                   [] {
                       // At 0.5 s the fade is complete but the move is halfway, so the spawn as a
                       // whole is still running.
                       return Spawn::create(MoveTo::create(1, {110, 10}), FadeTo::create(0.5f, 0));
                   },
                   0.25f,
                   2,
                   {60, 10},
                   1,
                   0,
                   false},
        TimingCase{"SpawnLastsAsLongAsLongestPart",
                   [] {
                       // The same pair after a full second: the shorter fade has to stay at 0
                       // while the move finishes.
                       return Spawn::create(MoveTo::create(1, {110, 10}), FadeTo::create(0.5f, 0));
                   },
                   0.25f,
                   4,
                   {110, 10},
                   1,
                   0,
                   true},
        TimingCase{"RepeatCarriesLeftoverBetweenRuns",
                   [] {
                       // 0.6 s hold two runs of 0.25 with 0.1 left over: 20 + 0.1 / 0.25 * 10 =
                       // 24, added to the start gives 34.
                       return Repeat::create(MoveBy::create(0.25f, {10, 0}), 3);
                   },
                   0.2f,
                   3,
                   {34, 10},
                   1,
                   255,
                   false},
        TimingCase{"RepeatEndsAfterItsRuns",
                   [] {
                       // 0.8 s is more than the 0.75 s of three runs. The surplus is dropped and x
                       // stops at 40.
                       return Repeat::create(MoveBy::create(0.25f, {10, 0}), 3);
                   },
                   0.2f,
                   4,
                   {40, 10},
                   1,
                   255,
                   true},
        TimingCase{"RepeatForeverNeverEnds",
                   [] {
                       // One round lasts a second and returns to the start. After 1.25 s the
                       // second round is halfway through its first move, so x is 10 + 5 = 15.
                       return RepeatForever::create(Sequence::create(
                           MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0})));
                   },
                   0.25f,
                   5,
                   {15, 10},
                   1,
                   255,
                   false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ActionTest, ZeroDurationPartRunsWithinTheSameStep) {
    int calls = 0;
    // The two parts without duration use up no time, so the whole 0.5 s is left for the last move,
    // which starts from x = 5 and gets to 5 + 0.5 * 100 = 55.
    node_->runAction(Sequence::create(MoveTo::create(0, {5, 5}), CallFunc::create([&] { ++calls; }),
                                      MoveTo::create(1, {105, 5})));
    frames(1, 0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 55);
}

TEST_F(ActionTest, CallFuncRunsExactlyOnce) {
    int calls = 0;
    node_->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    frames(1, 0.25f);
    EXPECT_EQ(calls, 0);
    // The delay ends on the first of these frames. The other four show that the function is not
    // called again.
    frames(5, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, CallFuncRunsOncePerRepeat) {
    int calls = 0;
    node_->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 3));
    // One long frame covers three rounds of 0.1 s, so the repeat has to start each round within
    // the same step and not one per frame.
    frames(1, 1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StopAllActionsStopsEveryActionOfTheNode) {
    int calls = 0;
    node_->setPosition(0, 0);
    node_->runAction(MoveTo::create(1, {100, 0}));
    node_->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    // An endless action is included because it would never leave the manager by itself.
    node_->runAction(RepeatForever::create(ScaleTo::create(1, 2)));
    frames(1, 0.25f);
    node_->stopAllActions();
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    frames(4, 0.25f);
    // The move had done a quarter of its way when it was stopped. The node stays there instead of
    // jumping to the target or back.
    EXPECT_FLOAT_EQ(node_->getPositionX(), 25);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, FunctionThatStopsItsOwnNodeEndsTheSequence) {
    int later = 0;
    // The function stops the very sequence that is calling it, in the middle of a step. The
    // sequence has to survive that call and must not go on to its next part, although that part
    // needs no time and would run in the same step.
    node_->runAction(Sequence::create(CallFunc::create([this] { node_->stopAllActions(); }),
                                      CallFunc::create([&] { ++later; })));
    frames(3, 0.1f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeOffItsParent) {
    // Once the node is off the scene, the tree no longer keeps it alive. This reference makes the
    // later reads of node_ valid.
    RefPtr<Node> keep(node_);
    int after = 0;
    node_->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(),
                                      CallFunc::create([&] { ++after; })));
    frames(1, 0.25f);
    EXPECT_EQ(node_->getParent(), scene_);
    // The second quarter completes the delay, and the removal follows in the same step.
    frames(1, 0.25f);
    EXPECT_EQ(node_->getParent(), nullptr);
    // Removal cleans the node up: what followed in the sequence never runs.
    frames(2, 0.25f);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, RemoveSelfMayReleaseTheLastReference) {
    Node* child = Node::create();
    scene_->addChild(child);
    // Releases the pool's reference to the new child, so that the scene is its last holder and the
    // removal destroys it while its own action is being stepped.
    ReleasePool::current().drain();
    child->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
    frames(2, 0.1f);
    // What remains is node_, added by the fixture.
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(ActionTest, CloneStartsAfresh) {
    Action* original = Sequence::create(MoveBy::create(0.5f, {10, 0}), FadeOut::create(0.5f));
    node_->setPosition(0, 0);
    node_->runAction(original);
    // The original runs to its end, leaving x at 10, so that it has progress a clone could wrongly
    // take over.
    frames(2, 0.5f);
    node_->runAction(original->clone());
    frames(1, 0.5f);
    // The clone plays its move from the beginning and from the present position: 10 + 10 = 20.
    // With the elapsed time copied, x would have stayed at 10.
    EXPECT_FLOAT_EQ(node_->getPositionX(), 20);
}

}  // namespace
