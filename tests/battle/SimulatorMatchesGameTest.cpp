// The simulator predicts the game: the battle screen, headless with its real sprites, and the
// simulator give the same outcome, stars and survivors for the same stage, army and seed.
#include <gtest/gtest.h>

#include "HeadlessGame.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/LoadScene.h"
#include "app/SceneFactory.h"
#include "battle/BattleRandom.h"
#include "battle/BattleScene.h"
#include "battle/BattleSimulator.h"
#include "battle/LevelArmyMenuView.h"
#include "battle/LevelController.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "catalogue/UnitInfo.h"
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

// Fights the same battle twice and compares the results. BattleSimulator runs it first from the
// profile's army, then fightOnScreen enters the battle scene through the loading scene and steps
// the director until the battle ends. Both use this frame time, the same stage and the same seed,
// since a difference in any of them could change the outcome. The survivors of both are brought to
// one form and compared in list order.
constexpr float kFrame = 1.0f / 60;
constexpr const char* kStage = "levels/level_1_2.plist";

// The defaults describe a battle that never settled, which is what fightOnScreen returns if the
// battle scene does not come up.
struct Outcome {
    bool settled = false;
    bool win = false;
    int stars = 0;
    std::vector<BattleSimulator::Survivor> player;
    std::vector<BattleSimulator::Survivor> enemy;
};

std::vector<BattleSimulator::Survivor> living(const Army& army) {
    std::vector<BattleSimulator::Survivor> survivors;
    for (const UnitInfo* info : army.getLivingUnits()) {
        // Health is cut to a whole number, so 37.8 is recorded as 37.
        survivors.push_back({info->getName(), static_cast<int>(info->getHealth()),
                             static_cast<int>(info->getMaxHealth())});
    }
    return survivors;
}

void expectSame(const std::vector<BattleSimulator::Survivor>& game,
                const std::vector<BattleSimulator::Survivor>& simulated) {
    // A failed ASSERT leaves only this function, but that is enough to keep the loop from reading
    // past the shorter list.
    ASSERT_EQ(game.size(), simulated.size());
    for (std::size_t i = 0; i < game.size(); ++i) {
        EXPECT_EQ(game[i].name, simulated[i].name);
        EXPECT_EQ(game[i].health, simulated[i].health);
    }
}

class SimulatorMatchesGameTest : public ::testing::TestWithParam<long> {
protected:
    void SetUp() override { game_ = std::make_unique<battletest::HeadlessGame>("simulator_match"); }
    void TearDown() override { game_.reset(); }

    // The battle screen entered through the loading screen, started as deployed and fought to
    // the moment it is settled.
    Outcome fightOnScreen(long seed) {
        engine::Director& director = engine::Director::instance();
        engine::Scene* loadingScene = SceneFactory::getScene("scene_load");
        director.runWithScene(loadingScene);
        // The target is set before any frame is stepped, so the loading scene knows which battle
        // to switch to.
        static_cast<LoadScene*>(loadingScene->getChildAt(0))->setNextSceneBattle(kStage, 2);
        // The pictures are decoded on a worker thread: a bounded wait for the switch.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (director.getRunningScene() == loadingScene &&
               std::chrono::steady_clock::now() < deadline) {
            director.mainLoopStep(kFrame);
            // The short sleep gives the worker time to decode; without it the loop would spin
            // through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Outcome outcome;
        auto* battle = dynamic_cast<BattleScene*>(director.getRunningScene()->getChildAt(0));
        EXPECT_NE(battle, nullptr);
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded above and the function returns by hand.
        if (!battle)
            return outcome;
        director.mainLoopStep(kFrame);
        // Seeded right before the battle begins, so random draws made while loading cannot shift
        // the sequence.
        BattleRandom::instance().seed(seed);
        battle->getArmyMenu()->begin();
        const LevelController* controller = battle->getLevelController();
        // At most 18000 frames, which is 300 seconds of battle.
        for (int frame = 0; frame < 60 * 300 && !controller->isBattleEnd(); ++frame) {
            director.mainLoopStep(kFrame);
        }
        outcome.settled = controller->isBattleEnd();
        outcome.win = controller->isWin();
        outcome.stars = controller->getStarsCount();
        outcome.player = living(*controller->getModel()->getUserArmy());
        outcome.enemy = living(*controller->getModel()->getEnemyArmy());
        return outcome;
    }

    std::unique_ptr<battletest::HeadlessGame> game_;
};

TEST_P(SimulatorMatchesGameTest, SameOutcomeStarsAndSurvivors) {
    // Four soldiers of two kinds fill the four cells of the 2 by 2 grid.
    battletest::HeadlessGame::enlist(2, 0, 0);
    battletest::HeadlessGame::enlist(1, 1, 0);
    battletest::HeadlessGame::enlist(2, 0, 1);
    battletest::HeadlessGame::enlist(1, 1, 1);
    // Taken before the battle on screen, whose settlement may remove fallen soldiers from the
    // profile.
    const engine::RefPtr<engine::Dictionary> army = ProfileManager::getInstance()->getArmyConfig();
    BattleSimulator::Options options;
    options.seed = GetParam();
    options.frameTime = kFrame;
    // The starting rally point's grid.
    options.rallyColumns = 2;
    options.rallyRows = 2;
    const BattleSimulator::Result simulated = BattleSimulator::run(kStage, army.get(), options);

    const Outcome game = fightOnScreen(GetParam());
    ASSERT_TRUE(game.settled);
    // Both battles must have ended; otherwise a draw without a winner would be compared as a
    // defeat.
    ASSERT_NE(simulated.winner, BattleSimulator::Winner::NONE);
    EXPECT_EQ(game.win, simulated.winner == BattleSimulator::Winner::USER);
    EXPECT_EQ(game.stars, simulated.stars);
    expectSame(game.player, simulated.userSurvivors);
    expectSame(game.enemy, simulated.enemySurvivors);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SimulatorMatchesGameTest, ::testing::Values(1L, 2L, 7L),
                         [](const ::testing::TestParamInfo<long>& info) {
                             // Names the cases by seed, such as Seed7, so a failing one can be run
                             // alone.
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
