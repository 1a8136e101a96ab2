// The designers' campaign playthrough spends and earns as the game does: a short session of its
// model player, done again by a person on the game's screens at the same wall-clock seconds,
// leaves the same gold, experience, level, diamonds, soldiers and queue after every step.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Campaign.h"
#include "CampaignReport.h"
#include "base/LevelUpView.h"
#include "base/MainController.h"
#include "base/MainMenuScene.h"
#include "base/MapBuildsController.h"
#include "base/MapController.h"
#include "battle/BattleRandom.h"
#include "battle/BattleScene.h"
#include "battle/LevelController.h"
#include "battle/LevelWinView.h"
#include "battle/PowerPolicy.h"
#include "battle/ProfileBattleHost.h"
#include "buildings/BarrackUnitsView.h"
#include "buildings/BarracksController.h"
#include "buildings/GridUnitView.h"
#include "buildings/LabItemView.h"
#include "buildings/LabView.h"
#include "buildings/MineBuildController.h"
#include "buildings/ShopItemView.h"
#include "buildings/ShopView.h"
#include "buildings/UpgradeView.h"
#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsController.h"
#include "campaign/LevelsItemView.h"
#include "campaign/LevelsMapController.h"
#include "campaign/LevelsMapScene.h"
#include "campaign/LevelsMapView.h"
#include "campaign/LevelsView.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "engine/ui/Menu.h"
#include "scenario/BaseScenarioSupport.h"
#include "services/SoundMenuItem.h"

namespace {

using scenario::BaseScenarioTest;

// Reads in binary mode, so the bytes can be written back unchanged. A file that cannot be opened
// gives an empty string.
std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// playModel() records the model's actions, then the test replays them with one helper for each
// kind of action. The helpers move the clock through clockTo() just before the step that spends or
// earns, so that it happens in the model's second.
class CampaignMatchesGameTest : public BaseScenarioTest {
protected:
    // The model player's first minutes from the starting save, which is put back afterwards.
    std::vector<CampaignAction> playModel() {
        const std::string save = folder.file("profile.plist");
        // Read before playCampaign(), which plays on this same save.
        const std::string start = readText(save);
        std::vector<CampaignAction> actions;
        CampaignOptions options;
        // The model starts at the driver's default wall clock, the one the screens start from too;
        // otherwise the recorded seconds would not fit the replay.
        options.start = engine::HeadlessDriver::Options{}.wallSeconds;
        options.sessionsPerDay = 1;
        options.sessionMinutes = kMinutes;
        options.maxDays = 1;
        options.runs = 1;
        options.forecastRuns = 4;
        options.threads = 2;
        options.onAction = [&](const CampaignAction& action) { actions.push_back(action); };
        playCampaign(options);
        // The temporary stream closes at the end of this statement, so the starting save is
        // complete on disk before the managers below are dropped.
        std::ofstream(save, std::ios::binary) << start;
        GameManager::DeleteInstance();
        PowersManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        return actions;
    }

    // Null whenever another screen than the base is running, such as the campaign map or a battle;
    // clockTo() relies on this to leave out the job check there.
    MapController* map() const {
        auto* base = dynamic_cast<MainMenuScene*>(runningLayer());
        return base ? base->getMainController()->getMapController() : nullptr;
    }
    // Null when the base is not on screen or when the building's controller is of another class
    // than the one asked for.
    template <class Controller>
    Controller* controller(int buildType) const {
        return map() ? dynamic_cast<Controller*>(map()->getController(buildType)) : nullptr;
    }

    // The wall clock at the start of the second the model acted in, and the base's job check
    // (its once-a-second timer) done there, as the model's visit to the base begins with it.
    void clockTo(int64_t at) {
        // The clock may stand at this second already but must not be past it, since the replay
        // cannot go back. The ASSERT leaves only this method; the test's loop notices the failure
        // after the helper returns.
        ASSERT_LE(driver->clock().wallSeconds(), at) << "the screens fell behind the model";
        driver->clock().startWallSecond(at);
        if (map())
            TrainingManager::getInstance()->update();
    }

    // A level-up notice on the base is put away, as a person does before anything else.
    void dismissLevelUp() {
        // Does nothing when no notice is up, so it can be called before every action.
        if (LevelUpView* notice = find<LevelUpView>())
            tap(centre(*notice->getContinueMenu()->getChildAt(0)));
    }

    // Calls the coin's listener directly instead of tapping the screen. A whole check period is
    // passed to update(), so the check is due at once rather than after further frames.
    void collect(int64_t at) {
        MineBuildController* mine = map()->getBuildsController()->getMineController();
        clockTo(at);
        // The coin check of this second, then a tap on the coin.
        mine->update(MineBuildController::kCheckPeriod);
        mine->getOnCoinClickListener()->onCLick(nullptr);
    }

    void train(int64_t at, int unitId) {
        controller<BarracksController>(MapBuildConfig::BARRACKS)->show();
        // A locked tile of the same kind is passed over, so a null result can also mean that the
        // soldier is still locked.
        GridUnitView* tile = find<GridUnitView>([unitId](GridUnitView& view) {
            return !view.isLock() && view.getUnitInfo()->getId() == unitId;
        });
        ASSERT_NE(tile, nullptr) << "no tile of kind " << unitId;
        // Set after the window is open and the tile found, so that the tap which orders the
        // soldier falls in the model's second.
        clockTo(at);
        driver->tap(centre(*tile));
        tap(centre(*find<BarrackUnitsView>()->getCloseButton()));
    }

    void buyPower(int64_t at, int powerId) {
        map()->getController(MapBuildConfig::SHOP)->show();
        // The type is compared as well as the id, so that a shop item of another type with the
        // same number is not bought instead.
        ShopItemView* tile = find<ShopItemView>([powerId](ShopItemView& view) {
            return view.getModel()->getType() == ShopItemModel::POWER &&
                   view.getModel()->getId() == powerId;
        });
        ASSERT_NE(tile, nullptr) << "no shop tile of power " << powerId;
        clockTo(at);
        driver->tap(centre(*tile));
        tap(centre(*find<ShopView>()->getCloseButton()));
    }

    void improve(int64_t at, int id) {
        map()->getController(MapBuildConfig::LAB)->show();
        LabItemView* tile =
            find<LabItemView>([id](LabItemView& view) { return view.getModel()->getId() == id; });
        ASSERT_NE(tile, nullptr) << "no laboratory tile for " << id;
        clockTo(at);
        driver->tap(centre(*tile));
        tap(centre(*find<LabView>()->getCloseButton()));
    }

    void upgrade(int64_t at, int buildType) {
        map()->getController(buildType)->showUpgrade();
        UpgradeView* window = find<UpgradeView>();
        ASSERT_NE(window, nullptr) << "no upgrade window of building kind " << buildType;
        clockTo(at);
        driver->tap(centre(*window->getUpgradeButton()));
        // No close button is tapped here, unlike in the other windows; the frames simply run on
        // after the tap.
        driver->step(30);
    }

    // The rally window's deploy button stores the arrangement with these profile operations.
    void arrange(int64_t at, const std::vector<Profile::ProfileUnitGrid>& grid) {
        clockTo(at);
        ProfileManager* profile = ProfileManager::getInstance();
        // Cleared first, because the loop only adds: a soldier who has left a cell in the new
        // arrangement would otherwise still be stored there.
        profile->clearGrid();
        for (const auto& cell : grid)
            profile->addGridItem(cell.unitId, cell.postUnitId, cell.x, cell.y);
    }

    // To the campaign map, the stage's group, its tile, the battle with the model's seed and its
    // powers played the same way, the result and back to the base.
    void fight(const CampaignAction& action) {
        // Set while the base is still on screen, so the job check runs before the army leaves.
        clockTo(action.wallSeconds);
        tap(centre(*driver->findText(
            ResourceManager::getInstance()->getString(Resources::STRING_TO_BATTLE))));
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(5);
        auto* campaign = dynamic_cast<LevelsMapScene*>(runningLayer());
        ASSERT_NE(campaign, nullptr);
        // The action holds only the stage's path; its configuration gives the group id for the
        // mark on the map and the stage id for the tile in the window.
        const LevelConfig stage(action.stage);
        for (LevelesMapItemView* mark : campaign->getController()->getView()->getItemViews()) {
            if (mark->getId() == stage.getGroupId())
                tap(centre(*mark->getMark()));
        }
        LevelsView* window = campaign->getController()->getLevelsController()->getView();
        ASSERT_NE(window, nullptr);
        for (LevelsItemView* tile : window->getItemViews()) {
            if (tile->getId() == stage.getId()) {
                tap(centre(*tile));
                // The tap leaves for the battle, so the loop stops here instead of going on over
                // the tiles of a window that is being left.
                break;
            }
        }
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(2);
        auto* battle = dynamic_cast<BattleScene*>(runningLayer());
        ASSERT_NE(battle, nullptr);
        ASSERT_EQ(battle->getLevelPath(), action.stage);

        // Seeded only now, with the battle loaded and the begin button next, so that loading and
        // the screens before it cannot use up numbers from the model's sequence.
        BattleRandom::instance().seed(action.seed);
        driver->tap(centre(*driver->findText(
            ResourceManager::getInstance()->getString(Resources::STRING_BATTLE_BEGIN))));
        LevelController* fought = battle->getLevelController();
        ASSERT_TRUE(fought->isStarted());
        PowerPolicy powers;
        ProfileBattleHost host;
        // Runs until the result window appears, not just until the fight is decided, and gives up
        // after 36000 frames.
        for (int frame = 0; frame < 60 * 600 && !battle->getResultWindow(); ++frame) {
            // The policy acts before the frame is stepped, the first time before any frame of the
            // battle has run. Moving it after the step would use each power a frame later and
            // could change the outcome.
            if (action.withPowers)
                powers.update(*fought, host);
            driver->step(1);
        }
        ASSERT_NE(battle->getResultWindow(), nullptr);
        EXPECT_EQ(fought->isWin(), action.won);
        EXPECT_EQ(fought->getStarsCount(), action.stars);
        // Waits up to 600 frames for the continue button, whose text is looked up next.
        for (int wait = 0; wait < 600 && !battle->getResultWindow()->isContinueShown(); ++wait)
            driver->step(1);
        tap(centre(*driver->findText(
            ResourceManager::getInstance()->getString(Resources::STRING_CONTINUE))));
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(2);
        ASSERT_NE(map(), nullptr);
        // The action carries a second time for the state after the battle. The base is back on
        // screen, so the job check runs again before the profiles are compared.
        clockTo(action.notedAt);
    }

    // Compares with EXPECT throughout, so one differing step reports all its wrong figures
    // together, each with the step's description.
    void expectSameProfile(const CampaignAction& action, const std::string& step) {
        ProfileManager* profile = ProfileManager::getInstance();
        EXPECT_EQ(profile->getCoins(), action.coins) << step;
        EXPECT_EQ(profile->getProfile()->getExp(), action.exp) << step;
        EXPECT_EQ(profile->getProfile()->getLevel(), action.level) << step;
        EXPECT_EQ(profile->getDiamonds(), action.diamonds) << step;
        EXPECT_EQ(static_cast<int>(profile->getUnits().size()), action.soldiers) << step;
        EXPECT_EQ(TrainingManager::getInstance()->getValidUnitTrainingsSize(), action.trainings)
            << step;
    }

    // The test needs at least two fights and three purchases from a session of this length, so a
    // shorter one may fail before the replay starts.
    static constexpr int kMinutes = 4;
};

TEST_F(CampaignMatchesGameTest, AShortSessionOnTheScreensEndsWhereTheModelsDid) {
    // Must come before the launch, so that the application starts from the save playModel() has
    // put back.
    const std::vector<CampaignAction> actions = playModel();
    int fights = 0;
    int purchases = 0;
    for (const CampaignAction& action : actions) {
        fights += action.kind == CampaignAction::FIGHT;
        // Improvements and collected coins are not counted: TRAIN, IMPROVE, BUY_POWER makes two
        // purchases.
        purchases += action.kind == CampaignAction::TRAIN ||
                     action.kind == CampaignAction::BUY_POWER ||
                     action.kind == CampaignAction::UPGRADE;
    }
    // The session is worth comparing: battles fought and gold spent.
    ASSERT_GE(fights, 2);
    ASSERT_GE(purchases, 3);

    launchToTitle();
    tap(centre(*driver->findText("Play")));
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(2);
    ASSERT_NE(map(), nullptr);
    for (const CampaignAction& action : actions) {
        // Given the same start second as the model, and used only to name the step in failure
        // messages.
        const std::string step = describe(action, engine::HeadlessDriver::Options{}.wallSeconds);
        dismissLevelUp();
        switch (action.kind) {
            case CampaignAction::COLLECT:
                collect(action.wallSeconds);
                break;
            case CampaignAction::TRAIN:
                train(action.wallSeconds, action.id);
                break;
            case CampaignAction::BUY_POWER:
                buyPower(action.wallSeconds, action.id);
                break;
            case CampaignAction::IMPROVE:
                improve(action.wallSeconds, action.id);
                break;
            case CampaignAction::UPGRADE:
                upgrade(action.wallSeconds, action.id);
                break;
            case CampaignAction::ARRANGE:
                arrange(action.wallSeconds, action.grid);
                break;
            case CampaignAction::FIGHT:
                fight(action);
                break;
            case CampaignAction::WAIT:
                // Goes on to the next action without a comparison. The clock is not moved here;
                // the next helper's clockTo() covers the time waited.
                continue;
        }
        // A failed ASSERT in a helper returns from that helper only, so the test has to stop
        // itself here before it compares a half-done step.
        ASSERT_FALSE(HasFatalFailure()) << step;
        expectSameProfile(action, step);
        // Stops at the first step that differs, as the later ones build on its gold and soldiers
        // and would only repeat the difference.
        if (HasFailure())
            return;
    }
}

}  // namespace
