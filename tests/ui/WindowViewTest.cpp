// The window base: its layout over the background, and what asking it to close does.
#include "UiTestSupport.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/SoundMenuItem.h"
#include "ui/IOnClickListener.h"
#include "ui/WindowView.h"

namespace {

using ui_testing::UiTest;

// Records how often it was called and with which pointer, so a test can tell whether close()
// reached the listener and passed its sender on.
class CountingClick : public IOnClickListener {
public:
    void onCLick(void* sender) override {
        ++clicks;
        last = sender;
    }
    int clicks = 0;
    void* last = nullptr;
};

class WindowViewTest : public UiTest {};

TEST_F(WindowViewTest, TakesItsBackgroundsSizeCentredWithPlateTitleAndCloseButtonOnTop) {
    // The constructor is handed the layer and the window ends up as its child, so no RefPtr is
    // needed while it stays there.
    auto* window = engine::makeAutoreleased<WindowView>(layer);
    window->setBackgroundImage("confirm_window_background");
    window->setTitleBackgroundImage("confirm_window_title");
    window->setTitle("Barracks");
    window->setCloseImage("confirm_window_no_btn");
    // Setting the title a second time must change the existing text, which is why "Shop" is
    // expected below.
    window->setTitle("Shop");

    EXPECT_EQ(window->getParent(), layer);
    EXPECT_EQ(window->getZOrder(), WindowView::kZOrder);
    const engine::Size size = window->getContentSize();
    EXPECT_EQ(size, window->getBackground()->getContentSize());
    // Centred on a 960 by 540 screen: a window 400 wide would start at x = 280.
    EXPECT_EQ(window->getPosition(), engine::Vec2((960 - size.width) / 2, (540 - size.height) / 2));
    const engine::Vec2 plate = window->getTitleBackground()->getPosition();
    // The plate is centred on the middle of the window's top edge; the close menu sits at the top
    // right corner, at the same height.
    EXPECT_EQ(plate, engine::Vec2(size.width / 2, size.height));
    EXPECT_EQ(window->getTitleLabel()->getPosition(), plate);
    EXPECT_EQ(window->getTitleLabel()->getString(), "Shop");
    EXPECT_EQ(window->getCloseMenu()->getPosition(), engine::Vec2(size.width, plate.y));
}

TEST_F(WindowViewTest, ClosingAsksTheListenerElseRemovesAWindowWithACloseButton) {
    struct Case {
        bool listener;
        bool button;
        bool removed;
    };
    // A listener takes precedence: it is told and the window stays, with or without a button. With
    // no listener, the window goes if it has a close button and otherwise ignores the request.
    for (const Case c : {Case{true, true, false}, Case{true, false, false}, Case{false, true, true},
                         Case{false, false, false}}) {
        engine::RefPtr<WindowView> window = engine::makeAutoreleased<WindowView>(layer);
        window->setBackgroundImage("confirm_window_background");
        CountingClick listener;
        if (c.listener)
            window->setCloseClickListener(&listener);
        if (c.button)
            window->setCloseImage("confirm_window_no_btn");
        // Just the address of this variable matters, as a pointer to recognise in the listener.
        int sender = 0;
        window->close(&sender);
        EXPECT_EQ(window->getParent() == nullptr, c.removed) << c.listener << c.button;
        EXPECT_EQ(listener.clicks, c.listener ? 1 : 0) << c.listener << c.button;
        if (c.listener) {
            EXPECT_EQ(listener.last, &sender);
        }
        // In three of the four cases the window is still on the layer, so it is taken off before
        // the next pass.
        window->remove();
    }
}

TEST_F(WindowViewTest, TheCloseButtonClosesTheWindow) {
    engine::RefPtr<WindowView> window = engine::makeAutoreleased<WindowView>(layer);
    window->setBackgroundImage("confirm_window_background");
    window->setCloseImage("confirm_window_no_btn");
    // Runs a frame with the new window in place before the tap is aimed at its button.
    driver->step();
    tapOn(window->getCloseButton());
    EXPECT_EQ(window->getParent(), nullptr);
    // Removal also empties the window of its children; the RefPtr keeps it readable for this
    // check.
    EXPECT_EQ(window->getChildrenCount(), 0u);
}

}  // namespace
