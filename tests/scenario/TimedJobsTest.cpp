// Soldiers trained in the barracks while the player keeps ordering, opening and closing the
// window, putting the game away and cancelling: the bars follow their jobs to the end, whatever
// the queue does, and nothing a closed window set up is left behind.
#include <gtest/gtest.h>

#include <string>

#include "base/MainController.h"
#include "base/MainMenuScene.h"
#include "base/MapBuildsController.h"
#include "base/MapController.h"
#include "buildings/BarrackUnitsView.h"
#include "buildings/GridUnitView.h"
#include "buildings/MapBuildView.h"
#include "buildings/UnitQueueItemView.h"
#include "buildings/UnitsQueueView.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Plist.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/TrainingManager.h"
#include "scenario/BaseScenarioSupport.h"
#include "services/SoundMenuItem.h"
#include "ui/TimeProgressBar.h"

namespace {

using scenario::BaseScenarioTest;

class TimedJobsTest : public BaseScenarioTest {
protected:
    // A player past the tutorials whose barracks also trains commandos (a minute each) and
    // mortars (five minutes), with gold to spare.
    void SetUp() override {
        BaseScenarioTest::SetUp();
        editSave([](engine::Dictionary& save) {
            engine::Dictionary* user = save.dictionaryValue("user");
            user->set("barrack_id", 5);
            user->set("coins", 1000);
            for (const auto& [id, name] : {std::pair{2, "comando"}, std::pair{5, "mortar"}}) {
                const engine::RefPtr<engine::Dictionary> kind =
                    engine::makeRef<engine::Dictionary>();
                kind->set("unit_id", id);
                kind->set("name_id", name);
                save.arrayValue("units_can_by")->add(kind);
            }
        });
    }

    void playToBase() {
        BaseScenarioTest::playToBase();
        ASSERT_NE(base(), nullptr);
    }
    MainMenuScene* base() const { return dynamic_cast<MainMenuScene*>(runningLayer()); }
    MapBuildView* barracks() const {
        return find<MapBuildView>(
            [](MapBuildView& view) { return view.getType() == MapBuildConfig::BARRACKS; });
    }
    MapBuildsController* builds() const {
        return base()->getMainController()->getMapController()->getBuildsController();
    }
    // The barracks' window, through its menu, or at once while soldiers train.
    void openBarracks() {
        tap(centre(*barracks()));
        if (!find<BarrackUnitsView>())
            tapContent();
        ASSERT_NE(find<BarrackUnitsView>(), nullptr);
    }
    void order(const std::string& unit) {
        GridUnitView* tile = find<GridUnitView>([&unit](GridUnitView& view) {
            return !view.isLock() && view.getUnitInfo()->getName() == unit;
        });
        ASSERT_NE(tile, nullptr) << unit;
        tap(centre(*tile));
    }
    void closeBarracks() {
        BarrackUnitsView* window = find<BarrackUnitsView>();
        ASSERT_NE(window, nullptr);
        tap(centre(*window->getCloseButton()));
        ASSERT_EQ(find<BarrackUnitsView>(), nullptr);
    }
    // The minus button of the queue's group of that kind.
    void cancelOneOf(const std::string& unit) {
        UnitQueueItemView* group = find<UnitQueueItemView>(
            [&unit](UnitQueueItemView& view) { return view.getUnitName() == unit; });
        ASSERT_NE(group, nullptr) << unit;
        engine::MenuItem* minus =
            find<engine::MenuItem>([](engine::MenuItem&) { return true; }, group);
        ASSERT_NE(minus, nullptr);
        tap(centre(*minus));
    }
    // Seconds of play on the base, in frames.
    void play(int seconds) { driver->step(seconds * 60); }
    // The game put away while the wall clock runs on.
    void away(int seconds) {
        driver->sendToBackground();
        driver->advanceWall(seconds);
        driver->bringToForeground();
        driver->step(30);
    }
    static std::size_t soldiers() { return ProfileManager::getInstance()->getUnits().size(); }
    TimeProgressBar* barOverBarracks() const {
        return find<TimeProgressBar>([](TimeProgressBar&) { return true; }, barracks());
    }
};

// How the time passes while the second marine trains.
struct Waiting {
    const char* name;
    bool wallClockJump;
};

class BarOverTheBarracksTest : public TimedJobsTest, public ::testing::WithParamInterface<Waiting> {
protected:
    void wait(int seconds) {
        if (GetParam().wallClockJump) {
            driver->advanceWall(seconds);
            driver->step(120);
        } else {
            play(seconds + 2);
        }
    }
};

TEST_P(BarOverTheBarracksTest, FollowsItsJobWhileLaterOrdersRenumberTheQueue) {
    playToBase();
    const std::size_t before = soldiers();
    openBarracks();
    order("marine");
    order("marine");
    closeBarracks();
    wait(6);
    ASSERT_EQ(soldiers(), before + 1);

    // The second marine trains; a commando ordered now regroups the queue and renumbers it.
    openBarracks();
    order("comando");
    closeBarracks();
    wait(6);
    EXPECT_EQ(soldiers(), before + 2);
    // The bar over the barracks now shows the commando's eight seconds.
    TimeProgressBar* bar = barOverBarracks();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getTotal(), 8);
    wait(8);
    EXPECT_EQ(soldiers(), before + 3);
    EXPECT_EQ(barOverBarracks(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Time, BarOverTheBarracksTest,
                         ::testing::Values(Waiting{"Played", false},
                                           Waiting{"WallClockJump", true}),
                         [](const ::testing::TestParamInfo<Waiting>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TimedJobsTest, TheWindowsQueueBarGoesWithTheWindowAndLeavesNothingBehind) {
    playToBase();
    openBarracks();
    order("marine");
    closeBarracks();
    // Opened and closed again and again while the marine trains.
    for (int i = 0; i < 3; ++i) {
        openBarracks();
        ASSERT_NE(find<UnitsQueueView>()->getHeadBar(), nullptr);
        closeBarracks();
    }
    play(1);
    EXPECT_EQ(ProgressesManager::getInstance()->size(), 1u) << "only the bar over the barracks";
    EXPECT_EQ(TrainingManager::getInstance()->getEndListenerCount(), 0u);

    // The marine is done while the player looks on; the game is put away and comes back.
    driver->advanceWall(31);
    play(2);
    away(5);
    EXPECT_EQ(ProgressesManager::getInstance()->size(), 0u);
}

TEST_F(TimedJobsTest, AQueueHeadCancelledNearlyDoneGivesNoSoldierAndItsGoldBack) {
    playToBase();
    openBarracks();
    order("mortar");
    const int coins = ProfileManager::getInstance()->getCoins();
    const std::size_t before = soldiers();
    const std::size_t walkers = builds()->getWalkers().size();
    // The window stays open while the game is away; then the mortar is 95 % through its 18
    // seconds.
    away(15);
    TimeProgressBar* bar = barOverBarracks();
    ASSERT_NE(bar, nullptr);
    while (bar->getElapsed() < 17.1f)
        driver->step();
    cancelOneOf("mortar");
    closeBarracks();
    play(3);
    EXPECT_EQ(soldiers(), before);
    EXPECT_EQ(builds()->getWalkers().size(), walkers) << "no soldier walks out";
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), coins + 96);
    EXPECT_EQ(barOverBarracks(), nullptr);
    EXPECT_TRUE(TrainingManager::getInstance()->getUnitTrainings().empty());
}

}  // namespace
