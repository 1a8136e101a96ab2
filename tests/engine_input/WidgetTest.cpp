// Touchable widgets: claiming inside their rectangle, the four events, enabling and swallowing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "engine_input/InputTestScene.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Sends touches to widgets and compares the log their listeners write. The widget() helper places
// a named widget in the scene, and each event it receives adds an entry such as "w:moved@100",
// holding the name, the event and the whole x coordinate. Comparing names and order shows who got
// a touch and who was asked first.
class WidgetTest : public InputTestScene {
protected:
    Widget* widget(const std::string& name, Rect rect, int z = 0) {
        Widget* made = Widget::create();
        made->setPosition(rect.origin);
        made->setContentSize(rect.size);
        made->setTouchListener([this, name](Widget*, Widget::TouchEvent event, Touch* touch) {
            // Indexed by the event's numeric value, so the order must match the enumerators of
            // TouchEvent.
            static const char* names[] = {"began", "moved", "ended", "cancelled"};
            const Vec2 p = touch->getLocation();
            log_.push_back(name + ":" + names[static_cast<int>(event)] + "@" +
                           std::to_string(static_cast<int>(p.x)));
        });
        scene_->addChild(made, z);
        return made;
    }

    Log log_;
};

TEST_F(WidgetTest, ReportsEveryEventOfATouchThatBeganInside) {
    widget("w", {10, 10, 50, 50});
    input().touchBegan(0, {20, 20});
    // x = 100 is well outside the widget, which ends at 60. The touch still belongs to it because
    // it began inside.
    input().touchMoved(0, {100, 20});
    input().touchEnded(0, {100, 20});
    input().touchBegan(1, {30, 30});
    input().touchCancelled(1, {30, 30});
    EXPECT_EQ(log_,
              (Log{"w:began@20", "w:moved@100", "w:ended@100", "w:began@30", "w:cancelled@30"}));
}

TEST_F(WidgetTest, TouchOutsideIsNotClaimed) {
    widget("w", {10, 10, 50, 50});
    // The full-screen widget one level lower proves that the missed touch travels on instead of
    // being dropped.
    widget("back", {0, 0, 960, 540}, -1);
    tap({70, 20});
    EXPECT_EQ(log_, (Log{"back:began@70", "back:ended@70"}));
}

TEST_F(WidgetTest, DisabledWidgetGetsNothing) {
    Widget* w = widget("w", {10, 10, 50, 50});
    w->setEnabled(false);
    tap({20, 20});
    EXPECT_TRUE(log_.empty());
    w->setEnabled(true);
    tap({20, 20});
    // Two entries, began and ended, come from the second tap alone.
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(WidgetTest, SwallowingDecidesWhetherWidgetsBelowSeeTheTouch) {
    Widget* top = widget("top", {10, 10, 50, 50}, 1);
    widget("below", {0, 0, 100, 100}, 0);
    tap({20, 20});
    EXPECT_EQ(log_, (Log{"top:began@20", "top:ended@20"}));
    log_.clear();
    top->setSwallowsTouches(false);
    tap({20, 20});
    // With swallowing off both widgets get each phase, the upper one first, before the next phase
    // starts.
    EXPECT_EQ(log_, (Log{"top:began@20", "below:began@20", "top:ended@20", "below:ended@20"}));
}

TEST_F(WidgetTest, ListenerMayRemoveTheWidget) {
    Widget* w = widget("w", {10, 10, 50, 50});
    // This replaces the logging listener. It removes the widget on the began event already, so the
    // tap's ended event arrives when the widget has left the scene.
    w->setTouchListener([](Widget* self, Widget::TouchEvent, Touch*) { self->removeFromParent(); });
    ReleasePool::current().drain();
    tap({20, 20});
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

}  // namespace
