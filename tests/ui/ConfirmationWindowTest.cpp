// The one yes/no question: a single window, the order of its callbacks, its bar mode.
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/SoundMenuItem.h"
#include "ui/ConfirmationWindow.h"
#include "ui/ProgressBar.h"

namespace {

using ui_testing::UiTest;

// Puts the yes/no window through taps, direct calls and frame steps, and checks which callbacks
// run, in what order, and when a window counts as being on screen. A test creates the window on
// the inherited layer, installs listeners, then ends it by a button, by close() or confirm(), by a
// full bar or by replacing the scene. The recording listeners append labelled strings to one
// shared vector, so a whole run is compared as a single ordered list. hasWindowOnScreen() is
// static, so it can still be asked when the window itself may be gone.
class ConfirmationWindowTest : public UiTest {
protected:
    // Records the callbacks of `window` in `calls`.
    void recordCallbacks(ConfirmationWindow* window, const std::string& who) {
        // The label is captured by value: the parameter is a reference, here to a temporary string
        // that is gone long before a tap runs the callback.
        window->setOnConfirmClickListener([this, who] { calls.push_back(who + " confirm"); });
        // The entry tells a null bar from a real one, so a plain question records "no bar" between
        // confirm and close.
        window->setOnConfirmClickListenerBar(
            [this, who](ProgressBar* bar) { calls.push_back(who + (bar ? " bar" : " no bar")); });
        window->setOnCloseClickListener([this, who] { calls.push_back(who + " close"); });
    }

    // Relies on the yes button being the first child of its menu; another child placed before it
    // would receive the tap instead.
    void tapYes(ConfirmationWindow* window) {
        tapOn(static_cast<engine::Node*>(window->getYesMenu()->getChildAt(0)));
    }

    // Entries pile up in call order and are not cleared between steps, so an unexpected extra
    // callback makes the comparison fail.
    std::vector<std::string> calls;
};

TEST_F(ConfirmationWindowTest, OnlyOneIsShownAndTheLastCallersCallbacksWin) {
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    ConfirmationWindow* first = ConfirmationWindow::create(layer);
    recordCallbacks(first, "first");
    ConfirmationWindow* second = ConfirmationWindow::create(layer);
    recordCallbacks(second, "second");

    EXPECT_EQ(first, second);
    EXPECT_TRUE(ConfirmationWindow::hasWindowOnScreen());
    std::size_t windows = 0;
    // Each comparison adds 1 for a child that is a window and 0 for any other, so the sum shows
    // that the second create added no further window to the layer.
    for (const auto& child : layer->getChildren())
        windows += dynamic_cast<ConfirmationWindow*>(child.get()) != nullptr;
    EXPECT_EQ(windows, 1u);

    tapYes(second);
    // One tap on yes runs confirm, then the bar callback, then close. No "first" entry may appear,
    // because setting a listener replaces the earlier one.
    EXPECT_EQ(calls, (std::vector<std::string>{"second confirm", "second no bar", "second close"}));
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_NE(ConfirmationWindow::create(layer), nullptr);
}

TEST_F(ConfirmationWindowTest, TheNoButtonRunsOnlyTheCloseCallback) {
    // The reference keeps the window alive after it leaves the layer; without it the parent and
    // child checks below could read a freed object.
    engine::RefPtr<ConfirmationWindow> window = ConfirmationWindow::create(layer);
    recordCallbacks(window.get(), "window");
    tapOn(window->getCloseButton());

    EXPECT_EQ(calls, std::vector<std::string>{"window close"});
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_EQ(window->getChildrenCount(), 0u);
}

TEST_F(ConfirmationWindowTest, TheCloseCallbackMayAskAnotherQuestion) {
    ConfirmationWindow* window = ConfirmationWindow::create(layer);
    ConfirmationWindow* next = nullptr;
    // The closing window must have given up its place as the current one before this callback
    // runs. Otherwise create would hand back the same window, and the new question would vanish
    // with the old.
    window->setOnCloseClickListener([&] { next = ConfirmationWindow::create(layer); });
    window->close();

    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, window);
    EXPECT_TRUE(ConfirmationWindow::hasWindowOnScreen());
}

TEST_F(ConfirmationWindowTest, WithABarTheBarCallbackGetsItAndTheWindowGoesWhenTheBarEnds) {
    auto* bar = engine::makeAutoreleased<ProgressBar>(layer);
    ConfirmationWindow* window = ConfirmationWindow::create(layer, bar);
    recordCallbacks(window, "window");
    EXPECT_EQ(window->getProgressBar(), bar);
    // A frame with an unfilled bar must leave the window open, which ties the closing below to the
    // bar being full.
    driver->step();
    EXPECT_TRUE(ConfirmationWindow::hasWindowOnScreen());

    // A bar that fills by itself is no answer: the window goes within the next frame and runs
    // close alone, without confirm or the bar callback.
    bar->setProgress(100);
    driver->step();
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_EQ(calls, std::vector<std::string>{"window close"});
}

TEST_F(ConfirmationWindowTest, CreatingWithAnotherBarReplacesTheAttachedOne) {
    auto* first = engine::makeAutoreleased<ProgressBar>(layer);
    auto* second = engine::makeAutoreleased<ProgressBar>(layer);
    ConfirmationWindow::create(layer, first);
    ConfirmationWindow* window = ConfirmationWindow::create(layer, second);
    recordCallbacks(window, "window");
    // Calls confirm without a tap. The order is the same as for the yes button, but the middle
    // callback now receives a bar.
    window->confirm(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"window confirm", "window bar", "window close"}));
}

TEST_F(ConfirmationWindowTest, AWindowThatLeavesWithItsSceneIsNoLongerOnScreen) {
    ConfirmationWindow::create(layer);
    // The window leaves because its scene is replaced, with no call to close(), so the on-screen
    // state must follow the scene too.
    startWith(engine::Layer::create());
    driver->step();
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
}

TEST_F(ConfirmationWindowTest, IsCentredWithTheQuestionAndTheLocalisedTexts) {
    ConfirmationWindow* window = ConfirmationWindow::create(layer);
    const engine::Size size = window->getContentSize();
    // With a zero size the centre would fall on the window's own corner and the position checks
    // would say little about centring.
    ASSERT_GT(size.width, 0);
    const engine::Vec2 centre = window->convertToWorldSpace({size.width / 2, size.height / 2});
    EXPECT_FLOAT_EQ(centre.x, 480);
    EXPECT_FLOAT_EQ(centre.y, 270);
    driver->step();
    for (const char* text : {"Are you sure?", "Yes"})
        EXPECT_NE(driver->findText(text), nullptr) << text;
    // The yes button's lower edge is 10 points above the background's.
    const engine::Node* yes = window->getYesMenu()->getChildAt(0);
    // Both lower edges are converted to world space before subtracting, so the margin does not
    // depend on where the window stands.
    const engine::Vec2 yesBottom = yes->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(yesBottom.y - window->convertToWorldSpace({0, 0}).y,
                    ConfirmationWindow::kYesButtonMargin);
}

TEST_F(ConfirmationWindowTest, ButtonsBelowTheWindowGetNoTouchesItsOwnButtonsDo) {
    int pressed = 0;
    auto* behind = SoundMenuItem::create(engine::Sprite::create("icons/coin.png"), nullptr,
                                         [&](engine::MenuItem*) { ++pressed; });
    engine::Menu* menu = engine::Menu::create(behind);
    menu->setPosition(300, 200);
    layer->addChild(menu, 1);
    tapOn(behind);
    // Proves that the button can be pressed at all; without this the "covered" check below would
    // also pass for a dead button.
    ASSERT_EQ(pressed, 1);

    ConfirmationWindow* window = ConfirmationWindow::create(layer);
    std::vector<std::string> calls;
    window->setOnConfirmClickListener([&] { calls.push_back("confirm"); });
    driver->step();
    // A tap at a covered spot neither reaches the button behind nor dismisses the window.
    tapOn(behind);
    EXPECT_EQ(pressed, 1) << "covered by the window";
    EXPECT_TRUE(ConfirmationWindow::hasWindowOnScreen());

    tapYes(window);
    EXPECT_EQ(calls, std::vector<std::string>{"confirm"});
    tapOn(behind);
    EXPECT_EQ(pressed, 2) << "the window has gone";
}

// The question says what yes does; its buttons move off the spot the screen below had its main
// button on, and the window stays whole on the screen.
TEST_F(ConfirmationWindowTest, ItsButtonsKeepClearOfTheButtonBelowAndItNamesTheAction) {
    ConfirmationWindow* window = ConfirmationWindow::create(layer);
    window->setQuestion("Leave the game?");
    const engine::Node* yes = window->getYesMenu()->getChildAt(0);
    // A play button where the yes button stands.
    const engine::Rect below = {330, 160, 300, 110};
    // The yes button must overlap the area first, or the checks after the move would pass with
    // nothing moved. The area spans x 330 to 630 and y 160 to 270.
    ASSERT_TRUE(yes->getWorldBoundingBox().intersects(below));

    window->keepClearOf(below);
    driver->step();
    EXPECT_FALSE(yes->getWorldBoundingBox().intersects(below));
    EXPECT_FALSE(window->getCloseButton()->getWorldBoundingBox().intersects(below));
    const engine::Rect box = window->getWorldBoundingBox();
    EXPECT_GE(box.minY(), 0);
    // The title background is measured by itself for the upper limit, 540 being the top of the
    // screen, while the window's own box is used for the lower one.
    EXPECT_LE(window->getTitleBackground()->getWorldBoundingBox().maxY(), 540);
    EXPECT_NE(driver->findText("Leave the game?"), nullptr);
    EXPECT_EQ(driver->findText("Are you sure?"), nullptr);
}

}  // namespace
