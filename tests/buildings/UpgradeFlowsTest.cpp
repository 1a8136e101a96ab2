// The upgrade and information windows of the barracks, laboratory and rally point, opened from
// their controllers: the timed upgrade for gold, the instant one for diamonds, closing, and the
// barracks' tutorial hooks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "buildings/BarracksController.h"
#include "buildings/BarracksUpgradeView.h"
#include "buildings/BuildingInformationView.h"
#include "buildings/BuildingUpgradeView.h"
#include "buildings/BuildingsTestSupport.h"
#include "buildings/LabController.h"
#include "buildings/RallyController.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Label.h"

namespace {

using buildings_testing::BuildingsTest;

// Tests three buildings through one shared set of window checks, each building given as a row of
// data with a factory for its controller, and adds separate tests where a single building behaves
// in its own way. The fixture prepares the profile, builds the controller on the test layer and
// connects listeners. A test then opens a window through the controller, finds it among the
// layer's children and calls its button handlers directly with a null sender. The result is read
// from the profile, the training manager, the toasts and the window and redraw counters.
struct BuildingCase {
    const char* name;
    int type;
    const char* event;
    const char* title;
    std::function<std::unique_ptr<MappesControllers>(engine::Layer*)> make;
};

// Gives the controllers one common signature, so a row can store the function for its own type and
// hand back a base pointer that owns the controller.
template <class Controller>
std::unique_ptr<MappesControllers> make(engine::Layer* layer) {
    return std::make_unique<Controller>(layer);
}

// The first string becomes the test's name suffix, where GoogleTest accepts just letters, digits
// and underscores, so it is kept apart from titles such as "Rally point". The event name is
// separate too: this building logs "Barrack" but is titled "Barracks".
const BuildingCase kBarracks{"Barracks", MapBuildConfig::BARRACKS, "Barrack", "Barracks",
                             make<BarracksController>};
const BuildingCase kLab{"Lab", MapBuildConfig::LAB, "Lab", "Laboratory", make<LabController>};
const BuildingCase kRally{"Rally", MapBuildConfig::RALLY, "Rally", "Rally point",
                          make<RallyController>};

// A player at level 5 with a barracks and a mine of level 2 meets the next level's condition of
// the barracks, the laboratory and the rally point.
class BuildingWindowsTest : public BuildingsTest {
protected:
    // The base fixture goes first because the calls after it change the profile. Tests repeat the
    // 5000 gold and 50 diamonds as literals, so changing either amount here means changing their
    // expectations too.
    void SetUp() override {
        BuildingsTest::SetUp();
        profile()->getProfile()->setLevel(5);
        setBuildId(MapBuildConfig::BARRACKS, 2);
        setBuildId(MapBuildConfig::MINE, 2);
        setBuildId(MapBuildConfig::LAB, 1);
        setBuildId(MapBuildConfig::RALLY, 1);
        setCoins(5000);
        setDiamonds(50);
    }

    // Destroys the controller first, while the layer it was built on has not yet been torn down by
    // the base fixture.
    void TearDown() override {
        controller.reset();
        BuildingsTest::TearDown();
    }

    // Tests that use this can count windows and redraws straight away. Those that build a
    // controller themselves have to set the window listener by hand before counting.
    void open(const BuildingCase& building) {
        controller = building.make(layer);
        listenTo(*controller);
    }

    // Matches by dynamic type, so asking for WindowView finds a window of any derived kind. It
    // looks at direct children, returns the first match without passing on ownership, and gives
    // null when there is none.
    template <class Window>
    Window* windowOnLayer() const {
        for (const auto& child : layer->getChildren()) {
            if (auto* window = dynamic_cast<Window*>(child.get()))
                return window;
        }
        return nullptr;
    }
    // Searches the layer again on each call, so a null result after a click shows that the window
    // has been removed.
    BuildingUpgradeView* upgradeWindow() const { return windowOnLayer<BuildingUpgradeView>(); }

    std::unique_ptr<MappesControllers> controller;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class UpgradeFlows : public BuildingWindowsTest,
                     public ::testing::WithParamInterface<BuildingCase> {};

TEST_P(UpgradeFlows, WindowOffersTheNextLevel) {
    open(GetParam());
    // The level on offer is one above the built one: 3 for the barracks, which starts at 2, and 2
    // for the laboratory and the rally point, which start at 1.
    const int next = buildId(GetParam().type) + 1;
    controller->showUpgrade();
    BuildingUpgradeView* window = upgradeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getLevel()->getId(), next);
    EXPECT_EQ(window->getTitleLabel()->getString(),
              std::string("Upgrade ") + GetParam().title + " to level " + std::to_string(next));
    // Compares with the level's own cost in the window's format, so the test does not depend on a
    // particular catalogue price.
    EXPECT_EQ(window->getCoinText(), UpgradeView::priceText(window->getLevel()->getCost()));
    EXPECT_FALSE(window->hasErrorNote());
    EXPECT_EQ(windows.open(), 1);
    EXPECT_TRUE(logged({GetParam().event, "", "Upgrade"}));
}

TEST_P(UpgradeFlows, TimedUpgradeTakesTheGoldAndStartsTheJob) {
    open(GetParam());
    controller->showUpgrade();
    const UpgradeBuildModel& level = *upgradeWindow()->getLevel();
    upgradeWindow()->updgradeClick(nullptr);
    EXPECT_EQ(profile()->getCoins(), 5000 - level.getCost());
    // The job is looked up by building type and must carry the price paid and the level's upgrade
    // time as its delay. Gold is taken at the start of the job, not at its end.
    Training* job = TrainingManager::getInstance()->getTrainingByBuildType(GetParam().type);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->getTrainingType(), Training::BUILD);
    EXPECT_EQ(job->getCoins(), level.getCost());
    EXPECT_FLOAT_EQ(job->getDelay(), static_cast<float>(level.getUpgradeTime()));
    EXPECT_EQ(upgradeWindow(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

TEST_P(UpgradeFlows, InstantUpgradeRaisesTheLevelForDiamonds) {
    open(GetParam());
    const int before = buildId(GetParam().type);
    controller->showUpgrade();
    // Read before the click, which takes the window off the layer.
    const int price = upgradeWindow()->getLevel()->getDiamondsCost();
    upgradeWindow()->instantClick(nullptr);
    EXPECT_EQ(buildId(GetParam().type), before + 1);
    EXPECT_EQ(profile()->getDiamonds(), 50 - price);
    // The instant route leaves the gold alone, and the single redraw reflects that the building
    // changes at once instead of after a job.
    EXPECT_EQ(profile()->getCoins(), 5000);
    EXPECT_EQ(redraws.calls, 1);
    EXPECT_EQ(upgradeWindow(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

TEST_P(UpgradeFlows, InstantShortOfDiamondsChangesNothing) {
    open(GetParam());
    // Emptied before the window opens, so the price is already out of reach when the window is
    // built. The refusal then shows as one toast, with no redraw and no change of level.
    setDiamonds(0);
    const int before = buildId(GetParam().type);
    controller->showUpgrade();
    upgradeWindow()->instantClick(nullptr);
    EXPECT_EQ(buildId(GetParam().type), before);
    EXPECT_EQ(profile()->getDiamonds(), 0);
    EXPECT_EQ(redraws.calls, 0);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough resources"});
}

TEST_P(UpgradeFlows, LockedLevelIsRefusedByBothButtons) {
    // Level 1 no longer meets the condition that level 5 met in SetUp. The window still opens, but
    // with a note giving the reason.
    profile()->getProfile()->setLevel(1);
    open(GetParam());
    const int before = buildId(GetParam().type);
    controller->showUpgrade();
    BuildingUpgradeView* window = upgradeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->hasErrorNote());
    EXPECT_FALSE(window->getNoteText().empty());
    // Calling the handlers directly checks that they refuse by themselves, whatever buttons the
    // window shows. Gold and diamonds are plentiful here, so the locked level is what stops them.
    window->instantClick(nullptr);
    window->updgradeClick(nullptr);
    EXPECT_EQ(buildId(GetParam().type), before);
    EXPECT_EQ(profile()->getCoins(), 5000);
    EXPECT_EQ(windows.open(), 1) << "only the close button closes it";
    window->close(nullptr);
    EXPECT_EQ(windows.open(), 0);
}

// The lambda turns the row's name into the suffix, giving names that end in /Barracks, /Lab and
// /Rally instead of an index.
INSTANTIATE_TEST_SUITE_P(Buildings, UpgradeFlows, ::testing::Values(kBarracks, kLab, kRally),
                         [](const auto& info) { return std::string(info.param.name); });

// A suite of its own because its list of buildings is shorter: the laboratory opens no information
// window and has a separate test.
class InformationFlows : public BuildingWindowsTest,
                         public ::testing::WithParamInterface<BuildingCase> {};

TEST_P(InformationFlows, WindowShowsTheCurrentLevelAndCloses) {
    open(GetParam());
    controller->showInfo();
    auto* window = windowOnLayer<BuildingInformationView>();
    ASSERT_NE(window, nullptr);
    // Shows the level already built, unlike the upgrade window, which shows the one after it.
    EXPECT_EQ(window->getLevel()->getId(), buildId(GetParam().type));
    EXPECT_EQ(window->getTitleLabel()->getString(), GetParam().title);
    EXPECT_TRUE(logged({GetParam().event, "", "Info"}));
    EXPECT_EQ(windows.open(), 1);
    window->close(nullptr);
    EXPECT_EQ(windowOnLayer<BuildingInformationView>(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buildings, InformationFlows, ::testing::Values(kBarracks, kRally),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildingWindowsTest, LaboratoryHasNoInformationWindow) {
    open(kLab);
    controller->showInfo();
    EXPECT_EQ(windowOnLayer<WindowView>(), nullptr);
    // Counts windows ever shown, so it also rules out one that opened and closed again at once.
    EXPECT_EQ(windows.shown, 0);
}

TEST_F(BuildingWindowsTest, BarracksShortOfGoldKeepsItsWindowOpen) {
    setBuildId(MapBuildConfig::BARRACKS, 1);
    // Too little for barracks level 2, the level on offer once the barracks is set back to 1.
    setCoins(249);
    BarracksController barracks(layer);
    barracks.setShowHideListener(&windows);
    barracks.showUpgrade();
    // Asking again while the window is open must not add a second one, so the count of shown
    // windows stays at 1.
    barracks.showUpgrade();
    EXPECT_EQ(windows.shown, 1) << "one upgrade window at a time";
    // A refused payment takes no gold and starts no job, and it keeps the window open, whereas a
    // successful timed upgrade closes it.
    barracks.getUpgradeView()->updgradeClick(nullptr);
    EXPECT_EQ(profile()->getCoins(), 249);
    EXPECT_TRUE(TrainingManager::getInstance()->getBuildTrainings().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough resources"});
    EXPECT_NE(barracks.getUpgradeView(), nullptr);
    EXPECT_EQ(windows.open(), 1);
}

TEST_F(BuildingWindowsTest, BarracksInstantUnlocksTheLevelsUnit) {
    setBuildId(MapBuildConfig::BARRACKS, 1);
    BarracksController barracks(layer);
    barracks.showUpgrade();
    barracks.getUpgradeView()->instantClick(nullptr);
    // Stops the test here if nothing was unlocked, since back() on an empty vector is undefined.
    // The newest unit is expected at the end of the list.
    ASSERT_FALSE(profile()->getCanBuyUnits().empty());
    EXPECT_EQ(profile()->getCanBuyUnits().back()->nameId, "comando");
    // The unlocked unit was saved with the level.
    ProfileManager::DeleteInstance();
    // The manager held in memory is gone, so the level and the unit read from here on come from
    // the stored profile.
    EXPECT_EQ(buildId(MapBuildConfig::BARRACKS), 2);
    EXPECT_EQ(profile()->getCanBuyUnits().back()->nameId, "comando");
}

// Opening the window brings the tutorial to step 3 and the timed upgrade brings it to step 4. The
// upgrade itself must still go through, hence the check for one running job.
TEST_F(BuildingWindowsTest, BarracksUpgradeMovesTutorialSeven) {
    setBuildId(MapBuildConfig::BARRACKS, 1);
    TutorialManager* tutorials = TutorialManager::getInstance();
    tutorials->startTutorial(7, 1);
    BarracksController barracks(layer);
    barracks.showUpgrade();
    EXPECT_EQ(tutorials->getNumberOfCurrentStep(), 3);
    barracks.getUpgradeView()->updgradeClick(nullptr);
    EXPECT_EQ(tutorials->getNumberOfCurrentStep(), 4);
    EXPECT_EQ(TrainingManager::getInstance()->getBuildTrainings().size(), 1u);
}

TEST_F(BuildingWindowsTest, BarracksCloseDoesNothingDuringATutorial) {
    BarracksController barracks(layer);
    barracks.setShowHideListener(&windows);
    barracks.showInfo();
    // Started after the window is open, so the tutorial affects just the closing. The same
    // closeWindows() call is ignored now and works once the tutorial has stopped.
    TutorialManager::getInstance()->startTutorial(3, 1);
    barracks.closeWindows();
    EXPECT_NE(barracks.getInformationView(), nullptr);
    TutorialManager::getInstance()->stopTutorial();
    barracks.closeWindows();
    EXPECT_EQ(barracks.getInformationView(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

// Asks for both kinds of window before a single close(). The controller's pointers and the layer's
// children are checked separately, so neither a stale pointer nor a window left on the layer can
// slip through.
TEST_F(BuildingWindowsTest, RallyCloseRemovesEveryWindow) {
    RallyController rally(layer);
    rally.setShowHideListener(&windows);
    rally.showUpgrade();
    rally.showInfo();
    rally.close();
    EXPECT_EQ(rally.getUpgradeView(), nullptr);
    EXPECT_EQ(rally.getInformationView(), nullptr);
    EXPECT_EQ(windowOnLayer<WindowView>(), nullptr);
}

}  // namespace
