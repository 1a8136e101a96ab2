// The interface test world with the tutorial fixtures of this folder, a scene whose layer is a
// tutorial overlay set on the manager, and buttons to see which taps reach the game.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialLayer.h"
#include "ui/UiTestSupport.h"

namespace tutorial_testing {

class TutorialTest : public ui_testing::UiTest {
protected:
    std::vector<std::string> dataFolders() const override { return {SV_TEST_DATA_DIR}; }

    void SetUp() override {
        UiTest::SetUp();
        overlay = engine::makeAutoreleased<TutorialLayer>();
        startWith(overlay);
        TutorialManager::getInstance()->setTutorialLayer(overlay);
    }

    // A button of the game centred at `point`, counting its presses.
    engine::Node* buttonAt(engine::Vec2 point, int& presses) {
        auto* item = SoundMenuItem::create(engine::Sprite::create("icons/coin.png"), nullptr,
                                           [&presses](engine::MenuItem*) { ++presses; });
        engine::Menu* menu = engine::Menu::create(item);
        menu->setPosition(point);
        overlay->addChild(menu, 1);
        return item;
    }

    void tapAt(engine::Vec2 point) {
        driver->tap(point);
        driver->step(20);
    }

    static TutorialManager* tutorials() { return TutorialManager::getInstance(); }

    // The scene's layer (kept by the scene).
    TutorialLayer* overlay = nullptr;
};

}  // namespace tutorial_testing
