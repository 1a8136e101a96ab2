// Windows over windows and over the base: the one on top takes the touch, and nothing under a
// window hears a touch that began on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/BuildMenuView.h"
#include "base/LevelUpView.h"
#include "base/MainMenuScene.h"
#include "buildings/BarracksInformationView.h"
#include "buildings/MapBuildView.h"
#include "buildings/MineBuildView.h"
#include "buildings/RallyView.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "scenario/BaseScenarioSupport.h"
#include "services/SoundMenuItem.h"

namespace {

using scenario::BaseScenarioTest;

class WindowTouchesTest : public BaseScenarioTest {
protected:
    void playToBase() {
        BaseScenarioTest::playToBase();
        ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    }
    MapBuildView* building(int type) const {
        return find<MapBuildView>([type](MapBuildView& view) { return view.getType() == type; });
    }
    void openBuilding(int type) {
        tap(centre(*building(type)));
        tapContent();
    }
    // A building's information window, through the leftmost button of its menu.
    void openInformation(int type) {
        tap(centre(*building(type)));
        const BuildMenuView* menu = find<BuildMenuView>();
        ASSERT_NE(menu, nullptr);
        const engine::Rect button = menu->getRectOfInfo();
        if (const LevelUpView* notice = find<LevelUpView>()) {
            ASSERT_FALSE(covers(*notice, {button.midX(), button.midY()}));
        }
        tap({button.midX(), button.midY()});
    }
    // Enough experience for the next level: the base announces it at its next frame.
    void levelUp() {
        ProfileManager::getInstance()->addExp(ProfileManager::getInstance()->getMaxExp());
        driver->step(2);
        ASSERT_NE(find<LevelUpView>(), nullptr);
    }
    void tapContinue() {
        const LevelUpView* notice = find<LevelUpView>();
        ASSERT_NE(notice, nullptr);
        tap(centre(*notice->getContinueMenu()->getChildAt(0)));
    }
    // Whether the point lies on the node's rectangle, in design points.
    static bool covers(const engine::Node& node, engine::Vec2 point) {
        const engine::Vec2 local = node.convertToNodeSpace(point);
        const engine::Size size = node.getContentSize();
        return local.x > 0 && local.y > 0 && local.x < size.width && local.y < size.height;
    }
};

// Which comes up first: the building's window or the level-up notice.
struct Opening {
    const char* name;
    bool windowFirst;
};

class NoticeOverAWindowTest : public WindowTouchesTest,
                              public ::testing::WithParamInterface<Opening> {};

TEST_P(NoticeOverAWindowTest, TheNoticesContinueAndTheBackKeyReachTheNoticeOnTop) {
    playToBase();
    // The barracks and its menu's information button stand beside the notice: the window opens
    // below it.
    if (GetParam().windowFirst) {
        openInformation(MapBuildConfig::BARRACKS);
        levelUp();
    } else {
        levelUp();
        openInformation(MapBuildConfig::BARRACKS);
    }
    ASSERT_NE(find<BarracksInformationView>(), nullptr);
    tapContinue();
    EXPECT_EQ(find<LevelUpView>(), nullptr);
    EXPECT_NE(find<BarracksInformationView>(), nullptr) << "the window below stays";

    // Once more, with the back key: one press closes the notice, the next the window.
    levelUp();
    driver->pressBack();
    EXPECT_EQ(find<LevelUpView>(), nullptr);
    EXPECT_NE(find<BarracksInformationView>(), nullptr);
    driver->pressBack();
    EXPECT_EQ(find<BarracksInformationView>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Order, NoticeOverAWindowTest,
                         ::testing::Values(Opening{"WindowFirst", true},
                                           Opening{"NoticeFirst", false}),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WindowTouchesTest, ATapOnTheRallyWindowNeverCollectsTheMinesGoldBehindIt) {
    // The mine has had an hour to fill.
    editSave([](engine::Dictionary& save) {
        save.dictionaryValue("user")->set("startTime", std::to_string(1'700'000'000 - 3600));
    });
    playToBase();
    auto* mine = static_cast<MineBuildView*>(building(MapBuildConfig::MINE));
    ASSERT_TRUE(mine->hasCoin());
    const int coins = ProfileManager::getInstance()->getCoins();
    openBuilding(MapBuildConfig::RALLY);
    const RallyView* rally = find<RallyView>();
    ASSERT_NE(rally, nullptr);
    // Where the window covers the mine.
    const engine::Rect window = rally->getBoundingBox();
    const engine::Rect below(mine->convertToWorldSpace({0, 0}), mine->getContentSize());
    const engine::Vec2 behind{
        (std::max(window.minX(), below.minX()) + std::min(window.maxX(), below.maxX())) / 2,
        (std::max(window.minY(), below.minY()) + std::min(window.maxY(), below.maxY())) / 2};
    ASSERT_TRUE(covers(*rally, behind));
    ASSERT_TRUE(covers(*mine, behind));
    tap(behind);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), coins);
    EXPECT_TRUE(mine->hasCoin());
    EXPECT_NE(find<RallyView>(), nullptr);
}

}  // namespace
