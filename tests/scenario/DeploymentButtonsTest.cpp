// The deployment window's Begin battle and Exit labels stay on their buttons in both languages,
// and read at one size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/BattleScene.h"
#include "battle/LevelArmyMenuView.h"
#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "scenario/ScenarioFixture.h"
#include "services/ResourceManager.h"

namespace {

using scenario::ScenarioTest;

// Starts the game directly in a stage, once per locale, and measures the deployment window's two
// labels against their buttons. The locale goes into LANG before the game starts, and the expected
// texts then come from the game's own string table, so no translation is written here. Labels and
// buttons are compared by their horizontal edges in world coordinates, since they need not share a
// parent.
struct Language {
    const char* name;    // the test's name
    const char* locale;  // LANG for the game
};

class DeploymentButtonsTest : public ScenarioTest,
                              public ::testing::WithParamInterface<Language> {};

// The left and right edges of a node on the screen.
std::pair<float, float> screenSpan(const engine::Node& node) {
    // Converting both corners through the node's own transform takes its scale and its parents'
    // into account, which the raw content width would not.
    return {node.convertToWorldSpace({0, 0}).x,
            node.convertToWorldSpace({node.getContentSize().width, 0}).x};
}

TEST_P(DeploymentButtonsTest, EachLabelStaysWithinItsButton) {
    ::setenv("LANG", GetParam().locale, 1);
    delegate = std::make_unique<AppDelegate>("levels/level_1_1.plist");
    driver = std::make_unique<engine::HeadlessDriver>();
    driver->start(*delegate);
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(2);
    auto* battle = dynamic_cast<BattleScene*>(runningLayer());
    ASSERT_NE(battle, nullptr);
    LevelArmyMenuView* window = battle->getArmyMenu();
    ASSERT_NE(window, nullptr);
    engine::Menu* menu = nullptr;
    // The menu is found by type among the window's direct children; if there were several, the
    // last would win.
    for (const auto& child : window->getChildren()) {
        if (auto* found = dynamic_cast<engine::Menu*>(child.get()))
            menu = found;
    }
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    // Index i picks both the text and the button, so this order has to match the order of the
    // menu's children.
    const char* keys[] = {Resources::STRING_BATTLE_BEGIN, Resources::STRING_EXIT};
    float scales[2] = {};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string text = ResourceManager::getInstance()->getString(keys[i]);
        const engine::Node* label = driver->findText(text);
        ASSERT_NE(label, nullptr) << text;
        scales[i] = label->getScale();
        const auto [labelLeft, labelRight] = screenSpan(*label);
        const auto [buttonLeft, buttonRight] = screenSpan(*menu->getChildAt(i));
        EXPECT_GE(labelLeft, buttonLeft) << text;
        EXPECT_LE(labelRight, buttonRight) << text;
    }
    EXPECT_FLOAT_EQ(scales[0], scales[1]);
}

INSTANTIATE_TEST_SUITE_P(Languages, DeploymentButtonsTest,
                         ::testing::Values(Language{"English", "en_US.UTF-8"},
                                           Language{"Russian", "ru_RU.UTF-8"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // GoogleTest accepts only letters, digits and underscores in this
                             // suffix, so the locale string itself would not do.
                             return std::string(info.param.name);
                         });

}  // namespace
