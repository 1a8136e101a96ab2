// The menus over a tapped building: which buttons work, the mine's menu, the last level, and
// closing by a touch elsewhere.
#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "base/BuildMenuView.h"
#include "catalogue/MapBuildConfig.h"
#include "services/SoundMenuItem.h"

namespace {

using BuildMenuTest = base_testing::BaseTest;

// The tests tell a working button from a disabled one by its opacity.
constexpr uint8_t kLit = BuildMenuView::kLit;
constexpr uint8_t kDimmed = BuildMenuView::kDimmed;

TEST_F(BuildMenuTest, ABuildingTapOpensItsMenuWithEveryButtonWorking) {
    openBase();
    tapBuilding(MapBuildConfig::BARRACKS);
    const BuildMenuView* menu = menus()->getBuildMenu();
    ASSERT_NE(menu, nullptr);
    // The menu hangs on the tapped building's own view, not on the map.
    EXPECT_EQ(menu->getParent(), building(MapBuildConfig::BARRACKS));
    EXPECT_EQ(menu->getInfoButton()->getOpacity(), kLit);
    EXPECT_EQ(menu->getUpgradeButton()->getOpacity(), kLit);
    EXPECT_EQ(menu->getContentButton()->getOpacity(), kLit);
    EXPECT_EQ(eventsNamed("BarrackTap").size(), 1u);
}

TEST_F(BuildMenuTest, TheMineHasNoWorkingContentButton) {
    openBase();
    tapBuilding(MapBuildConfig::MINE);
    const BuildMenuView* menu = menus()->getBuildMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getContentButton()->getOpacity(), kDimmed);
    EXPECT_EQ(menu->getInfoButton()->getOpacity(), kLit);
    EXPECT_EQ(menu->getUpgradeButton()->getOpacity(), kLit);
    EXPECT_EQ(eventsNamed("MineTap").size(), 1u);
}

TEST_F(BuildMenuTest, ABuildingAtItsLastLevelHasADimmedUpgradeButton) {
    // The level is set before the base opens, so the screen starts from a profile that already has
    // it.
    profile()->getProfile()->setBuildId(MapBuildConfig::SHOP, 5);
    openBase();
    // The list is scrolled to its end so that the tap can reach the shop on the screen.
    builds()->getMenuListView()->goToEnd();
    tapBuilding(MapBuildConfig::SHOP);
    const BuildMenuView* menu = menus()->getBuildMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getUpgradeButton()->getOpacity(), kDimmed);
    // The dimming is more than a look: tapping the button opens no window.
    tapOn(menu->getUpgradeButton());
    EXPECT_FALSE(map()->isModalOpen());
}

TEST_F(BuildMenuTest, ATouchElsewhereClosesTheMenu) {
    openBase();
    tapBuilding(MapBuildConfig::BARRACKS);
    ASSERT_NE(menus()->getBuildMenu(), nullptr);
    driver->tap({480, 400});
    // Closing may take several frames, so the menu is looked for after 20 of them.
    driver->step(20);
    EXPECT_EQ(menus()->getBuildMenu(), nullptr);
}

TEST_F(BuildMenuTest, TheInformationButtonOpensTheWindowAndFreezesTheMap) {
    openBase();
    tapBuilding(MapBuildConfig::MINE);
    ASSERT_NE(menus()->getBuildMenu(), nullptr);
    tapOn(menus()->getBuildMenu()->getInfoButton());
    EXPECT_TRUE(map()->isModalOpen());
    EXPECT_EQ(menus()->getBuildMenu(), nullptr);
    EXPECT_FALSE(builds()->getMenuListView()->isMoving());
    // While the window is open a building tap (under the window or not) only logs its event.
    MapBuildView* barracks = building(MapBuildConfig::BARRACKS);
    // The gesture handler is called directly, past the touch handling, so the open window cannot
    // swallow the tap and the building's own response is what gets tested.
    barracks->xtTapGesture({barracks->getContentSize().width / 2, 10});
    EXPECT_EQ(menus()->getBuildMenu(), nullptr);
    // The earlier tap was on the mine, so this is the first barracks event: it is logged although
    // no menu opens.
    EXPECT_EQ(eventsNamed("BarrackTap").size(), 1u);
}

}  // namespace
