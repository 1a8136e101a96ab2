// Toasts: in, shown, out, gone; and the profile's toasts through the installed hook.
#include "UiTestSupport.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "ui/ConfirmationWindow.h"
#include "ui/Toast.h"

namespace {

using ui_testing::UiTest;

class ToastTest : public UiTest {};

TEST_F(ToastTest, FadesInStaysFadesOutAndRemovesItself) {
    // The RefPtr keeps the toast readable after it has left the layer, which the last checks rely
    // on.
    engine::RefPtr<Toast> toast = Toast::show(layer, "Succesful");
    EXPECT_EQ(toast->getParent(), layer);
    EXPECT_EQ(toast->getZOrder(), Toast::kZOrder);
    EXPECT_FLOAT_EQ(toast->getPositionX(), 480);
    EXPECT_EQ(toast->getLabel()->getOpacity(), 0);

    // The runs add up to 1.1, 3.1 and 5.2 seconds. With one second in, two shown and two out, they
    // land just after the fade-in, just inside the fade-out and just after the end.
    run(1.1);
    EXPECT_EQ(toast->getLabel()->getOpacity(), 255);
    EXPECT_NE(driver->findText("Succesful"), nullptr);
    run(2.0);  // the display time has passed: fading out
    EXPECT_LT(toast->getLabel()->getOpacity(), 255);
    EXPECT_EQ(toast->getParent(), layer);
    run(2.1);
    EXPECT_EQ(toast->getParent(), nullptr);
    EXPECT_EQ(toast->getChildrenCount(), 0u);
    EXPECT_EQ(driver->findText("Succesful"), nullptr);
}

TEST_F(ToastTest, TheTextSitsOnADarkPlateThatFadesWithIt) {
    engine::RefPtr<Toast> toast = Toast::show(layer, "Bought");
    engine::Label* label = toast->getLabel();
    ASSERT_EQ(label->getChildrenCount(), 1u);
    auto* plate = dynamic_cast<engine::LayerColor*>(label->getChildAt(0));
    ASSERT_NE(plate, nullptr);
    // A negative z-order puts the plate behind its parent's text instead of over it.
    EXPECT_LT(plate->getZOrder(), 0);
    const engine::Color3B color = plate->getColor();
    // The three channels together must stay under 192, an average below 64 out of 255.
    EXPECT_LT(color.r + color.g + color.b, 3 * 64);
    const engine::Vec2 low = plate->getPosition();
    const engine::Size size = plate->getContentSize();
    const engine::Size text = label->getContentSize();
    // The plate is the label's child, so its position is in the label's own coordinates. A low
    // corner below zero and a far corner past the text's size mean it juts out on all four sides.
    EXPECT_LT(low.x, 0);
    EXPECT_LT(low.y, 0);
    EXPECT_GT(low.x + size.width, text.width);
    EXPECT_GT(low.y + size.height, text.height);
}

TEST_F(ToastTest, ANewToastTakesThePlaceOfOneStillShowing) {
    engine::RefPtr<Toast> first = Toast::show(layer, "Bought");
    run(1.5);
    engine::RefPtr<Toast> second = Toast::show(layer, "Not enough coins");
    // No frame runs between show() and this check, so the first toast has to go at once, not fade
    // away.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(driver->findText("Bought"), nullptr);
    EXPECT_EQ(second->getParent(), layer);
    // The new one runs its whole course, undisturbed by the one it replaced.
    run(1.1);
    EXPECT_EQ(second->getLabel()->getOpacity(), 255);
    // 1.1 + 4.2 is 5.3 seconds from the second toast's own start, past its five-second course.
    run(4.2);
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(ToastTest, ALongerDisplayTimeKeepsItLonger) {
    engine::RefPtr<Toast> toast = Toast::show(layer, "Not enough coins", 4.0f);
    // One second in, four shown and one of the two fading out: still on the layer at 6 seconds,
    // gone by 7.2.
    run(1 + 4 + 1);
    EXPECT_EQ(toast->getParent(), layer);
    run(1.2);
    EXPECT_EQ(toast->getParent(), nullptr);
}

TEST_F(ToastTest, TheProfilesToastsShowTheLocalisedTextOnTheRunningLayer) {
    InterfaceHooks::install();
    ProfileManager::getInstance()->upgradeBuild(MapBuildConfig::MINE);
    run(1.1);
    const std::string text = ResourceManager::getInstance()->getString("upgrade_completed");
    // An empty text would make the search below prove nothing.
    ASSERT_FALSE(text.empty());
    engine::Node* shown = driver->findText(text);
    ASSERT_NE(shown, nullptr);
    // findText() gives the node that holds the text, the label; the toast is its parent.
    EXPECT_NE(dynamic_cast<Toast*>(shown->getParent()), nullptr);
}

// A toast keeps to the foot of the screen, below an open window, and leaves the lower right
// corner to the base's battle button.
TEST_F(ToastTest, ItLiesBelowAnOpenWindowClearOfTheBattleButton) {
    ConfirmationWindow* window = ConfirmationWindow::create(layer);
    engine::RefPtr<Toast> toast =
        Toast::show(layer, "Place at least one soldier on the rally grid first");
    run(1.1);
    // World boxes put the plate and the window in the same coordinates, though they have different
    // parents.
    const engine::Rect plate = toast->getLabel()->getChildAt(0)->getWorldBoundingBox();
    EXPECT_GE(plate.minY(), 0);
    EXPECT_LT(plate.maxY(), window->getWorldBoundingBox().minY());
    EXPECT_LT(plate.maxX(), 800) << "the battle button's label begins there";
    // 18 / 43 is about 0.42, the smallest scale this long text may be shrunk to.
    EXPECT_GE(toast->getLabel()->getScale() * 43, 18) << "a line of 18 points or more";
}

}  // namespace
