// The battle screen entered from a stage file, fought headless to its end and left for the base
// with the outcome in the save file.
#include <gtest/gtest.h>

#include "HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/LoadScene.h"
#include "app/SceneFactory.h"
#include "battle/BattleScene.h"
#include "battle/LevelArmyMenuView.h"
#include "battle/LevelController.h"
#include "battle/LevelWinView.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "engine/app/Platforms.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"
#include "tutorial/TutorialManager.h"

namespace {

// Plays the battle screen through the real director and scenes, stepping frames by hand at a
// sixtieth of a second. One path goes from the loading scene through dragging a soldier, starting
// the fight and the result window to the loading scene for the base. The other feeds the battle
// scene stages that fail to load and expects the way back to the map with the save file byte for
// byte as before. The tests share the profile held by the ProfileManager singleton, so units are
// enlisted before a scene is entered, and the fixture gives each test its own headless game.
class BattleSceneTest : public ::testing::Test {
protected:
    void SetUp() override { game_ = std::make_unique<battletest::HeadlessGame>("battle_scene"); }
    void TearDown() override { game_.reset(); }

    // Held by pointer so that the game starts in SetUp and is gone by the end of TearDown, not
    // whenever the fixture itself is destroyed.
    std::unique_ptr<battletest::HeadlessGame> game_;
};

}  // namespace

TEST_F(BattleSceneTest, DeployedFoughtToItsEndAndLeftForTheBase) {
    battletest::HeadlessGame::enlist(2, 0, 0);
    battletest::HeadlessGame::enlist(1, 1, 0);
    battletest::HeadlessGame::enlist(2, 0, 1);
    // Read after the enlisting, so that the comparison at the end measures the battle alone.
    const int coins = ProfileManager::getInstance()->getCoins();

    // Entered from the campaign: the loading screen loads the stage's pictures, then the battle.
    engine::Director& director = engine::Director::instance();
    engine::Scene* loadingScene = SceneFactory::getScene("scene_load");
    director.runWithScene(loadingScene);
    static_cast<LoadScene*>(loadingScene->getChildAt(0))
        ->setNextSceneBattle("levels/level_1_1.plist", 1);
    // The pictures are decoded on a worker thread: a bounded wait for the switch.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Ends on the switch or at the deadline; the assertion after it tells the two apart. The old
    // scene's pointer is only compared from here on, never followed, as the director may have let
    // go of it.
    while (director.getRunningScene() == loadingScene &&
           std::chrono::steady_clock::now() < deadline) {
        director.mainLoopStep(1.0f / 60);
        // Headless frames do not wait for a display, so the short sleep leaves the worker time to
        // decode.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::Scene* scene = director.getRunningScene();
    ASSERT_NE(scene, loadingScene);
    auto* battle = dynamic_cast<BattleScene*>(scene->getChildAt(0));
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->getLevelController(), nullptr);
    EXPECT_FALSE(battle->getLevelController()->isStarted());
    director.mainLoopStep(1.0f / 60);

    // Drag the first soldier from its cell to the last empty cell, then start.
    LevelArmyMenuView* window = battle->getArmyMenu();
    ASSERT_NE(window, nullptr);
    GridArmyView* grid = window->getUserGrid();
    const DeploymentGrid& cells = grid->getGrid();
    // No break on a hit: each empty cell overwrites the one before, so the last one stays. With
    // six cells and icons on 0, 1 and 3, target ends as 5; on a full grid it stays -1 and the
    // assertion stops the test.
    int target = -1;
    for (int cell = 0; cell < cells.getColumns() * cells.getRows(); ++cell) {
        target = cells.getIconOnCell(cell) < 0 ? cell : target;
    }
    ASSERT_GE(target, 0);
    // Touches are in world space while icon positions are the grid's own, hence the conversion
    // here and for the move.
    engine::RefPtr<engine::Touch> touch = engine::makeRef<engine::Touch>(
        1, grid->convertToWorldSpace(grid->getIcon(0)->getPosition()));
    ASSERT_TRUE(grid->onTouchBegan(touch.get()));
    touch->moveTo(grid->convertToWorldSpace(cells.getCellPosition(target)));
    grid->onTouchMoved(touch.get());
    grid->onTouchEnded(touch.get());
    EXPECT_EQ(cells.getIconCell(0), target);
    // The enemy's grid does not move.
    engine::RefPtr<engine::Touch> enemyTouch =
        engine::makeRef<engine::Touch>(2, window->getEnemyGrid()->convertToWorldSpace(
                                              window->getEnemyGrid()->getIcon(0)->getPosition()));
    EXPECT_FALSE(window->getEnemyGrid()->onTouchBegan(enemyTouch.get()));

    window->begin();
    // Read only after begin(), to see that the dragged icon's new cell reached the first unit of
    // the model as its column and row.
    const UnitController* moved =
        battle->getLevelController()->getModel()->getUserArmy()->getUnits()[0].get();
    EXPECT_EQ(moved->getRelationPositionX(), cells.getCellColumn(target));
    EXPECT_EQ(moved->getRelationPositionY(), cells.getCellRow(target));
    EXPECT_TRUE(battle->getLevelController()->isStarted());
    // Starting the fight completes the deployment tutorial.
    EXPECT_TRUE(ProfileManager::getInstance()->isCompliteTutorial(4));

    // Fought to the result window, whose continue button leads to the base.
    for (int frame = 0; frame < 60 * 120 && !battle->getResultWindow(); ++frame) {
        director.mainLoopStep(1.0f / 60);
    }
    LevelWinView* result = battle->getResultWindow();
    ASSERT_NE(result, nullptr);
    // A click before the button is shown must leave the battle on screen; the same call after it
    // appears is the one that leaves.
    result->continueClick();
    EXPECT_EQ(director.getRunningScene(), scene);
    for (int frame = 0; frame < 120 && !result->isContinueShown(); ++frame) {
        director.mainLoopStep(1.0f / 60);
    }
    ASSERT_TRUE(result->isContinueShown());
    result->continueClick();
    // The change of scene is looked for after one more frame, not straight after the click.
    director.mainLoopStep(1.0f / 60);
    ASSERT_NE(director.getRunningScene(), scene);
    auto* loading = dynamic_cast<LoadScene*>(director.getRunningScene()->getChildAt(0));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getNextSceneName(), "main");

    // The save file holds the outcome: the stage and its pay on a win, the cost on a loss.
    ProfileManager* manager = ProfileManager::getInstance();
    // Either outcome passes: a stage recorded in the profile, which must start with none, marks a
    // win.
    const bool won = !manager->getProfile()->getLevels().empty();
    // From 100 coins a win must leave 180 (100 + 130 - 50) and a loss 75.
    EXPECT_EQ(manager->getCoins(), won ? coins + 130 - 2 * 25 : coins - 25);
    if (won) {
        // The stage number handed to the loading scene at the start.
        EXPECT_EQ(manager->getProfile()->getLevels()[0]->id, 1);
    }
}

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which is why the caller asserts that the first reading is not empty: two missing files
// would compare equal.
std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class UnreadableBattleTest : public BattleSceneTest,
                             public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(UnreadableBattleTest, AStageThatCannotBeReadGoesBackWithTheSaveUntouched) {
    battletest::HeadlessGame::enlist(2, 0, 0);
    // Writes the profile first, so that there is a file to compare with.
    ASSERT_TRUE(ProfileManager::getInstance()->getProfile()->saveToSd());
    const std::string save = game_->folder() + "/profile.plist";
    const std::string before = bytesOf(save);
    ASSERT_FALSE(before.empty());

    // Entered from the campaign map, as the loading screen enters it.
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = SceneFactory::getScene("battle");
    director.runWithScene(scene);
    auto* battle = static_cast<BattleScene*>(scene->getChildAt(0));
    battle->setLevel(std::string(SV_TEST_DATA_DIR) + "/" + GetParam(), 21, "levels_map");
    // The stage is read within setLevel, so the failure shows at once as a missing controller; the
    // switch back is checked after the next frame.
    EXPECT_EQ(battle->getLevelController(), nullptr);
    director.mainLoopStep(1.0f / 60);
    ASSERT_NE(director.getRunningScene(), scene);
    auto* loading = dynamic_cast<LoadScene*>(director.getRunningScene()->getChildAt(0));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getNextSceneName(), "levels_map");

    // The manager goes before the file is read again, so that a save written on its way out would
    // be noticed too.
    ProfileManager::DeleteInstance();
    EXPECT_EQ(bytesOf(save), before);
}

INSTANTIATE_TEST_SUITE_P(Stages, UnreadableBattleTest,
                         ::testing::Values("stage_nowhere.plist", "stage_truncated.plist",
                                           "stage_missing_army.plist",
                                           "stage_truncated_army.plist"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             // GoogleTest wants names of letters and digits only:
                             // "stage_truncated_army.plist" loses its extension, then its
                             // underscores, and becomes "stagetruncatedarmy". std::remove only
                             // moves the kept characters forward; erase cuts off the rest.
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });
