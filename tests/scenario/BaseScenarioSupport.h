// A player's hands on the base screen: finding what is shown, tapping it, and opening a
// building through its menu.
#pragma once

#include <gtest/gtest.h>

#include "base/BuildMenuView.h"
#include "engine/scene/Node.h"
#include "scenario/ScenarioFixture.h"

namespace scenario {

class BaseScenarioTest : public ScenarioTest {
protected:
    // The title's Play button, in design points.
    static constexpr engine::Vec2 kPlay{480, 215};

    // The first shown node of that type in the running scene that `accept` takes, depth first.
    template <class T, class Accept>
    T* find(Accept accept, engine::Node* from = nullptr) const {
        engine::Node* node = from ? from : driver->runningScene();
        for (const auto& child : node->getChildren()) {
            if (!child->isVisible())
                continue;
            if (auto* found = dynamic_cast<T*>(child.get()); found && accept(*found))
                return found;
            if (T* below = find<T>(accept, child.get()))
                return below;
        }
        return nullptr;
    }
    template <class T>
    T* find() const {
        return find<T>([](const T&) { return true; });
    }
    // The centre of a node, in design points.
    static engine::Vec2 centre(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // A finger on the point, then long enough for the tap to count.
    void tap(engine::Vec2 point) {
        driver->tap(point);
        driver->step(30);
    }
    // The next screen's pictures loaded, and its first half second.
    void waitForLoading() {
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(30);
    }
    // The title, its Play button, and the base.
    void playToBase() {
        launchToTitle();
        tap(kPlay);
        waitForLoading();
    }
    // The content button of the building menu that is open, where the player sees it.
    void tapContent() {
        const BuildMenuView* menu = find<BuildMenuView>();
        ASSERT_NE(menu, nullptr);
        const engine::Rect button = menu->getRectOfContent();
        tap({button.midX(), button.midY()});
    }
};

}  // namespace scenario
