// The result window's pieces drop in the order of the stars won; its ribbon names the outcome.
#include <gtest/gtest.h>

#include "battle/LevelWinView.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/app/Platforms.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/XTLayer.h"
#include "services/ResourceManager.h"

namespace {

// Drives the result window inside a real scene that the director runs on a headless platform, with
// time advanced by hand in steps of 1/60 second. Every test creates a window on the fixture's
// layer and sets its star count. Those that need the finished window then call startAnimation and
// step the director until the continue button shows, while the others read the pieces as soon as
// they are set up. dropOrder does that stepping and records which pieces became visible along the
// way. The director, the managers and the resource folders are global state, so SetUp and TearDown
// must stay matched.
class LevelWinViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([](const std::string&) {});
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR});
        // The fixture owns the platform and the director gets only a raw pointer, which TearDown
        // clears before the fixture frees the object.
        platform_ = engine::makeHeadlessPlatform();
        engine::Director::instance().setPlatform(platform_.get());
        engine::Scene* scene = engine::Scene::create();
        layer_ = engine::Layer::create();
        scene->addChild(layer_);
        engine::Director::instance().runWithScene(scene);
        // One frame passes before a test creates its window, so the window joins a scene that has
        // already been stepped.
        engine::Director::instance().mainLoopStep(1.0f / 60);
    }
    void TearDown() override {
        // Users go before what they use: the director lets go of the scene, the pool releases what
        // is still waiting, and only then are the platform and the managers taken away.
        engine::Director::instance().reset();
        engine::ReleasePool::current().drain();
        engine::Director::instance().setPlatform(nullptr);
        GameManager::DeleteInstance();
        ResourceManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders({});
        engine::setLogSink({});
    }

    // Runs the window to its continue button, noting the order in which pieces appeared.
    std::vector<int> dropOrder(LevelWinView* view) {
        std::vector<int> order;
        // Pieces first seen in the same frame are recorded in this array's order. STAR_1 stands
        // before STAR_2 here, so a recorded order of STAR_2, STAR_1 proves that STAR_2 appeared in
        // an earlier frame.
        const LevelWinView::Piece pieces[] = {LevelWinView::GUN_1,  LevelWinView::GUN_2,
                                              LevelWinView::TITLE,  LevelWinView::STAR_1,
                                              LevelWinView::STAR_2, LevelWinView::STAR_3};
        view->startAnimation();
        // At most 600 frames, ten seconds of animation, so a window that never finishes ends the
        // loop instead of hanging the run. Pieces are looked at before each step, so one already
        // visible after startAnimation counts as well.
        for (int frame = 0; frame < 600 && !view->isContinueShown(); ++frame) {
            for (const LevelWinView::Piece piece : pieces) {
                engine::Sprite* sprite = view->getPiece(piece);
                // A missing piece is skipped, and the search through the order keeps only the
                // first appearance of each.
                if (sprite && sprite->isVisible() &&
                    std::find(order.begin(), order.end(), piece) == order.end()) {
                    order.push_back(piece);
                }
            }
            engine::Director::instance().mainLoopStep(1.0f / 60);
        }
        return order;
    }

    std::unique_ptr<engine::Platform> platform_;
    // Not owned here: the scene holds the layer as its child, so the pointer is good until the
    // director is reset.
    engine::Layer* layer_ = nullptr;
};

}  // namespace

TEST_F(LevelWinViewTest, StarsDropInTheOrderOfTheStarsWon) {
    // One star uses STAR_2 alone, two use STAR_1 and STAR_3, and three begin with STAR_2 before
    // the other two. With no stars only the guns and the title drop.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {LevelWinView::GUN_1, LevelWinView::GUN_2, LevelWinView::TITLE}},
        {1, {LevelWinView::GUN_1, LevelWinView::GUN_2, LevelWinView::TITLE, LevelWinView::STAR_2}},
        {2,
         {LevelWinView::GUN_1, LevelWinView::GUN_2, LevelWinView::TITLE, LevelWinView::STAR_1,
          LevelWinView::STAR_3}},
        {3,
         {LevelWinView::GUN_1, LevelWinView::GUN_2, LevelWinView::TITLE, LevelWinView::STAR_2,
          LevelWinView::STAR_1, LevelWinView::STAR_3}},
    };
    for (const auto& [stars, expected] : cases) {
        LevelWinView* view = LevelWinView::create(layer_);
        view->setWinStarCount(stars);
        EXPECT_EQ(dropOrder(view), expected) << stars << " stars";
        // dropOrder also returns when its frames run out; this tells a finished window from one
        // that timed out.
        EXPECT_TRUE(view->isContinueShown());
        view->remove();
    }
}

TEST_F(LevelWinViewTest, ContinueDoesNothingUntilTheButtonShows) {
    LevelWinView* view = LevelWinView::create(layer_);
    view->setWinStarCount(2);
    int continued = 0;
    view->setContinueCallback([&] { ++continued; });
    view->startAnimation();
    // No frame has been stepped since the animation started, so the button is not up and the click
    // must be dropped.
    view->continueClick();
    EXPECT_EQ(continued, 0);
    for (int frame = 0; frame < 600 && !view->isContinueShown(); ++frame) {
        engine::Director::instance().mainLoopStep(1.0f / 60);
    }
    view->continueClick();
    // Exactly one: the early click was neither counted nor kept back to be replayed once the
    // button appeared.
    EXPECT_EQ(continued, 1);
}

TEST_F(LevelWinViewTest, TheBattleBelowHearsNoTouchWhileTheResultShows) {
    // The battlefield takes every touch that reaches it.
    struct Field : engine::XTLayer {
        explicit Field(int& count) : count_(count) { xtTouchEnabled(true); }
        void xtTouchesBegan(engine::Vec2) override { ++count_; }
        int& count_;
    };
    int touches = 0;
    // The field joins the same layer as the window, so both are in the scene when the touches are
    // sent.
    layer_->addChild(engine::makeAutoreleased<Field>(touches));
    LevelWinView* view = LevelWinView::create(layer_);
    view->setWinStarCount(1);
    view->startAnimation();
    int continued = 0;
    view->setContinueCallback([&] { ++continued; });
    for (int frame = 0; frame < 600 && !view->isContinueShown(); ++frame)
        engine::Director::instance().mainLoopStep(1.0f / 60);
    engine::InputDispatcher& input = engine::Director::instance().getInputDispatcher();
    // A point away from the button. The single continue counted at the end also shows that this
    // touch did not press it.
    input.touchBegan(0, {40, 500});
    input.touchEnded(0, {40, 500});
    EXPECT_EQ(touches, 0);
    const engine::Node* button = view->getContinueMenu()->getChildAt(0);
    const engine::Rect box = button->getBoundingBox();
    // The button's box is in its parent's coordinates, so the parent converts the centre to the
    // world point a touch needs.
    const engine::Vec2 centre = button->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    input.touchBegan(1, centre);
    input.touchEnded(1, centre);
    EXPECT_EQ(continued, 1);
    // The touch that pressed the button was not passed on to the field either.
    EXPECT_EQ(touches, 0);
}

TEST_F(LevelWinViewTest, TheRibbonSaysVictoryOrDefeat) {
    // The star count alone picks the word: zero means defeat, two means victory. The animation is
    // not started, so the ribbon must carry its word as soon as the count is set.
    const std::pair<int, const char*> cases[] = {{0, Resources::STRING_BATTLE_DEFEAT},
                                                 {2, Resources::STRING_BATTLE_VICTORY}};
    for (const auto& [stars, key] : cases) {
        LevelWinView* view = LevelWinView::create(layer_);
        view->setWinStarCount(stars);
        const engine::Sprite* ribbon = view->getPiece(LevelWinView::TITLE);
        // Stops the test before getChildAt(0) if the ribbon has no word, and catches a second word
        // laid over the first.
        ASSERT_EQ(ribbon->getChildrenCount(), 1u) << key;
        const auto* word = dynamic_cast<const engine::Label*>(ribbon->getChildAt(0));
        ASSERT_NE(word, nullptr) << key;
        // The expected text is looked up by the same key, so rewording the resource does not break
        // the test.
        EXPECT_EQ(word->getString(), ResourceManager::getInstance()->getString(key));
        view->remove();
    }
}

// Once the pieces have dropped the window reports what the battle's end did: the gold and
// experience won, the cost charged and the soldiers lost, under three star slots of which the
// stars won are lit.
TEST_F(LevelWinViewTest, TheReportSaysWhatWasWonWhatItCostAndWhoFell) {
    LevelWinView* view = LevelWinView::create(layer_);
    // The window takes its star count separately from the outcome, so both are given the same two
    // stars.
    view->setWinStarCount(2);
    BattleOutcome outcome;
    outcome.won = true;
    outcome.stars = 2;
    outcome.goldWon = 250;
    outcome.experienceWon = 60;
    // The charge is a positive amount; the report adds the sign, so 120 reads "-120", while the
    // 250 gold won reads "+250".
    outcome.coinsCharged = 120;
    outcome.soldiersLost = 2;
    view->setOutcome(outcome);
    ASSERT_NE(view->getReport(), nullptr);
    EXPECT_FALSE(view->getReport()->isVisible()) << "shown with the continue button";
    dropOrder(view);

    EXPECT_TRUE(view->getReport()->isVisible());
    std::vector<std::string> texts;
    // Labels are gathered in child order, so the comparison below fixes the order of the rows and
    // each caption before its value. Children that are not labels are passed over.
    for (const auto& child : view->getReport()->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
            texts.push_back(label->getString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Gold", "+250", "XP", "+60", "Cost", "-120",
                                               "Soldiers lost", "2"}));
    ASSERT_EQ(view->getStarSlots().size(), 3u);
    for (const engine::Sprite* slot : view->getStarSlots())
        EXPECT_TRUE(slot->isVisible());
    // Two stars light the outer pair, so the middle star stays hidden although its slot is
    // visible.
    EXPECT_FALSE(view->getPiece(LevelWinView::STAR_2)->isVisible());
    EXPECT_TRUE(view->getPiece(LevelWinView::STAR_1)->isVisible());
    EXPECT_TRUE(view->getPiece(LevelWinView::STAR_3)->isVisible());
    // The report stands between the ribbon and the continue button.
    const engine::Rect report = view->getReport()->getWorldBoundingBox();
    // The y axis points up: the report's top edge may touch the ribbon's bottom edge but not rise
    // above it.
    EXPECT_LE(report.maxY(), view->getPiece(LevelWinView::TITLE)->getWorldBoundingBox().minY());
}

// The diamonds of a level the win gained show under the report, level with the continue button;
// a battle that paid none shows none.
TEST_F(LevelWinViewTest, TheDiamondsOfALevelGainedShowUnderTheReport) {
    LevelWinView* view = LevelWinView::create(layer_);
    view->setWinStarCount(1);
    BattleOutcome outcome;
    outcome.won = true;
    outcome.stars = 1;
    outcome.experienceWon = 60;
    outcome.diamondsWon = 3;
    view->setOutcome(outcome);
    ASSERT_NE(view->getDiamonds(), nullptr);
    // The line is built by setOutcome but stays hidden until the pieces have dropped.
    EXPECT_FALSE(view->getDiamonds()->isVisible());
    dropOrder(view);

    EXPECT_TRUE(view->getDiamonds()->isVisible());
    const auto* amount = dynamic_cast<const engine::Label*>(view->getDiamonds()->getChildAt(0));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "+3");
    const engine::Rect line = view->getDiamonds()->getWorldBoundingBox();
    const engine::Rect report = view->getReport()->getWorldBoundingBox();
    EXPECT_LE(line.maxY(), report.minY());
    EXPECT_FLOAT_EQ(line.midY(), view->getContinueMenu()->getPositionY());

    LevelWinView* plain = LevelWinView::create(layer_);
    plain->setWinStarCount(1);
    // Only the diamonds change from the first outcome. With none won the line is not created at
    // all, so getDiamonds gives null and callers must check for it.
    outcome.diamondsWon = 0;
    plain->setOutcome(outcome);
    EXPECT_EQ(plain->getDiamonds(), nullptr);
}
