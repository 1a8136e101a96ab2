// The battle speed button: double speed fights the same battle as normal speed in half the
// screen frames, and the choice stays in the save file for the next battle.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "battle/BattleRandom.h"
#include "battle/BattleScene.h"
#include "battle/LevelController.h"
#include "battle/LevelView.h"
#include "engine/core/Plist.h"
#include "engine/ui/MenuItem.h"
#include "powers/PowerItemView.h"
#include "powers/PowersView.h"
#include "scenario/ScenarioFixture.h"
#include "services/ResourceManager.h"

namespace {

using scenario::ScenarioTest;

struct Fought {
    bool won = false;
    int stars = 0;
    float elapsed = 0;
    int frames = 0;
};

class BattleSpeedTest : public ScenarioTest {
protected:
    // Three soldiers in column 0 of the rally grid, every tutorial done; the shipped save has no
    // battle speed.
    void prepareProfile(int speed = 1, const std::vector<Profile::ProfilePower>& powers = {}) {
        ProfileManager* manager = ProfileManager::getInstance();
        manager->getProfile()->setBattleSpeed(speed);
        for (const Profile::ProfilePower& power : powers) {
            manager->getPowers().push_back(std::make_unique<Profile::ProfilePower>(power));
        }
        for (int tutorial = 1; tutorial <= 7; ++tutorial) {
            manager->setCompleteTutorial(tutorial);
        }
        for (int row = 0; row < 3; ++row) {
            manager->addGridItem(1, manager->getUnits()[row]->postId, 0, row);
        }
        manager->getProfile()->saveToSd();
        ProfileManager::DeleteInstance();
    }

    BattleScene* enterBattle() {
        driver.reset();
        delegate = std::make_unique<AppDelegate>("levels/level_1_1.plist");
        driver = std::make_unique<engine::HeadlessDriver>();
        driver->start(*delegate);
        EXPECT_TRUE(driver->stepUntilLoaded());
        driver->step(2);
        return dynamic_cast<BattleScene*>(runningLayer());
    }

    void tapNode(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        driver->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    // Begins the battle with the seed, pauses and resumes it once, and plays it to the result.
    Fought fight(BattleScene& battle, long seed) {
        BattleRandom::instance().seed(seed);
        tapNode(driver->findText(ResourceManager::getInstance()->getString("begin_battle")));
        LevelController& controller = *battle.getLevelController();
        Fought fought;
        for (; fought.frames < 60 * 600 && !controller.isBattleEnd(); ++fought.frames) {
            driver->step(1);
            if (fought.frames == 60) {
                battle.getView()->pauseClick();
                driver->step(5);
                EXPECT_FALSE(controller.isRunning());
                battle.getView()->resume();
            }
        }
        EXPECT_TRUE(controller.isBattleEnd());
        fought.won = controller.isWin();
        fought.stars = controller.getStarsCount();
        fought.elapsed = controller.getElapsed();
        for (int frame = 0; frame < 240 && !battle.getResultWindow(); ++frame) {
            driver->step(1);
        }
        EXPECT_NE(battle.getResultWindow(), nullptr);
        return fought;
    }

    std::string readSave() const {
        std::ifstream file(folder.file("profile.plist"));
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void writeSave(const std::string& text) const {
        std::ofstream(folder.file("profile.plist")) << text;
    }

    int savedSpeed() const {
        const engine::RefPtr<engine::Dictionary> save =
            engine::plist::readFile(folder.file("profile.plist"));
        const engine::Dictionary* user = save ? save->dictionaryValue("user") : nullptr;
        return user ? user->intValue("battle_speed") : -1;
    }
};

TEST_F(BattleSpeedTest, DoubleSpeedFightsTheSameBattleInHalfTheFramesAndIsKeptForTheNext) {
    prepareProfile();
    const std::string save = readSave();
    BattleScene* battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getSpeed(), 1);
    const Fought normal = fight(*battle, 7);

    // The second battle starts from the same save: the soldiers lost in the first are back.
    driver.reset();
    writeSave(save);
    battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getSpeed(), 1);
    tapNode(battle->getView()->getSpeedButton());
    driver->step(2);
    EXPECT_EQ(battle->getSpeed(), 2);
    EXPECT_EQ(savedSpeed(), 2);
    const Fought doubled = fight(*battle, 7);

    EXPECT_EQ(doubled.won, normal.won);
    EXPECT_EQ(doubled.stars, normal.stars);
    // The frame that settles the fight may take one more step of the end timer at x2.
    EXPECT_NEAR(doubled.elapsed, normal.elapsed, 1.01f / 60);
    EXPECT_NEAR(doubled.frames, normal.frames / 2.0, 1.0);

    // The next battle starts at double speed; a tap goes back to normal.
    battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getSpeed(), 2);
    tapNode(battle->getView()->getSpeedButton());
    driver->step(2);
    EXPECT_EQ(battle->getSpeed(), 1);
    EXPECT_EQ(savedSpeed(), 1);
}

TEST_F(BattleSpeedTest, APowerIsUsedAtDoubleSpeed) {
    // One flag, (id, count, type).
    prepareProfile(2, {{2, 1, Power::FLAG}});
    BattleScene* battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getSpeed(), 2);
    tapNode(driver->findText(ResourceManager::getInstance()->getString("begin_battle")));
    driver->step(30);
    ASSERT_TRUE(battle->getLevelController()->isRunning());
    ASSERT_EQ(battle->getPowersView()->getItems().size(), 1u);
    tapNode(battle->getPowersView()->getItems().front()->getButton());
    const engine::Size field = battle->getView()->getContentSize();
    driver->tap(battle->getView()->convertToWorldSpace({field.width / 4, field.height / 2}));
    driver->step(20);
    EXPECT_LT(ProfileManager::getInstance()->getEnergy(), 100);
    EXPECT_EQ(ProfileManager::getInstance()->countPower(Power::FLAG), 0);
}

}  // namespace
