// A player who owns every power enters a battle, starts it and uses each power as a person
// would: its button, then the field.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleScene.h"
#include "battle/LevelController.h"
#include "battle/LevelView.h"
#include "catalogue/Resources.h"
#include "engine/core/Plist.h"
#include "engine/ui/MenuItem.h"
#include "powers/PowerEffects.h"
#include "powers/PowersController.h"
#include "powers/PowersView.h"
#include "scenario/ScenarioFixture.h"
#include "services/ResourceManager.h"
#include "tutorial/TutorialManager.h"

namespace {

using scenario::ScenarioTest;

class PowersInBattleTest : public ScenarioTest {
protected:
    // The tests complete the tutorials themselves.
    PowersInBattleTest() { newPlayer = true; }

    // Three soldiers on the rally grid and the powers, as (id, count, type), in the save file;
    // the tutorials up to `tutorialsDone` completed (all of them unless told).
    void prepareProfile(const std::vector<Profile::ProfilePower>& powers, int tutorialsDone = 7) {
        ProfileManager* manager = ProfileManager::getInstance();
        for (int tutorial = 1; tutorial <= tutorialsDone; ++tutorial) {
            manager->setCompleteTutorial(tutorial);
        }
        for (int row = 0; row < 3; ++row) {
            manager->addGridItem(1, manager->getUnits()[row]->postId, 0, row);
        }
        for (const Profile::ProfilePower& power : powers) {
            manager->getPowers().push_back(std::make_unique<Profile::ProfilePower>(power));
        }
        manager->getProfile()->saveToSd();
        ProfileManager::DeleteInstance();
    }

    // Launches straight into the stage's battle and waits for its pictures.
    BattleScene* enterBattle() {
        delegate = std::make_unique<AppDelegate>("levels/level_1_1.plist");
        driver = std::make_unique<engine::HeadlessDriver>();
        driver->start(*delegate);
        EXPECT_TRUE(driver->stepUntilLoaded());
        driver->step(2);
        return dynamic_cast<BattleScene*>(runningLayer());
    }

    // A tap on a node's centre, in design points.
    void tapNode(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        driver->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    // A tap on the field at a field point; the gesture is told a quarter second later.
    void tapField(const BattleScene& battle, engine::Vec2 fieldPoint) {
        driver->tap(battle.getView()->convertToWorldSpace(fieldPoint));
        driver->step(20);
    }

    // The button of the power kind on the bar.
    static engine::MenuItem* button(const BattleScene& battle, int type) {
        for (PowerItemView* item : battle.getPowersView()->getItems()) {
            if (item->getType() == type) {
                return item->getButton();
            }
        }
        return nullptr;
    }

    // The count of the power of the type in the save file, 0 when it is gone.
    int savedCount(int type) const {
        const engine::RefPtr<engine::Dictionary> save =
            engine::plist::readFile(folder.file("profile.plist"));
        int count = 0;
        if (const engine::Array* powers = save ? save->arrayValue("powers") : nullptr) {
            for (const engine::Value& entry : *powers) {
                if (entry.asDictionary()->intValue("type") == type) {
                    count += entry.asDictionary()->intValue("count");
                }
            }
        }
        return count;
    }
};

TEST_F(PowersInBattleTest, AProfileWithEveryPowerLoadsItsBattleWithNothingMissing) {
    prepareProfile({{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 1}, {5, 1, 2}, {6, 1, 3}});
    testing_support::LogCapture log;
    BattleScene* battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    driver->step(10);

    // Every picture, frame list and sound the battle and its powers ask for is there.
    for (const std::string& line : log.lines) {
        const bool tutorials = line.find(Resources::TUTORIAL_PATH_EN) != std::string::npos;
        EXPECT_TRUE(tutorials || line.find("not found") == std::string::npos) << line;
    }
    ASSERT_EQ(battle->getPowersView()->getItems().size(), 6u);
    // The stronger powers have buttons of their own.
    EXPECT_NE(ResourceManager::getInstance()->getTexture("power_airstrike2_on"), nullptr);
}

TEST_F(PowersInBattleTest, EachPowerIsUsedWithItsButtonAndATapOnTheField) {
    prepareProfile({{1, 2, 1}, {2, 2, 2}, {3, 2, 3}});
    BattleScene* battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    LevelController& controller = *battle->getLevelController();
    tapNode(driver->findText(ResourceManager::getInstance()->getString("begin_battle")));
    driver->step(2);
    ASSERT_TRUE(controller.isStarted());
    EXPECT_EQ(ProfileManager::getInstance()->getEnergy(), 100);

    // Wait for the armies to close: bombs are aimed at an enemy who stands and fights.
    const Army& enemies = *controller.getModel()->getEnemyArmy();
    const UnitController* fighter = nullptr;
    for (int frame = 0; frame < 60 * 30 && !fighter; ++frame) {
        driver->step();
        for (const auto& unit : enemies.getUnits()) {
            if (unit->getUnitModel()->getState() == UnitModel::ATTACK) {
                fighter = unit.get();
            }
        }
    }
    ASSERT_NE(fighter, nullptr);
    const int enemyHealth = controller.getEnemyHealth().getHealth();
    tapNode(button(*battle, Power::AIR_STRIKE));
    tapField(*battle, fighter->getUnitModel()->getPosition());
    EXPECT_EQ(ProfileManager::getInstance()->getEnergy(), 50);
    EXPECT_EQ(savedCount(Power::AIR_STRIKE), 1);
    EXPECT_EQ(controller.getPowers()->getEffects().getEffects().size(), 1u);
    for (int frame = 0;
         frame < 60 * 6 && !controller.getPowers()->getEffects().getEffects().empty(); ++frame) {
        driver->step();
    }
    // The bombs took more than the fight alone in that time could have: 55 or more at once.
    EXPECT_LE(controller.getEnemyHealth().getHealth(), enemyHealth - 40);

    // The flag: the whole living army marches to it.
    tapNode(button(*battle, Power::FLAG));
    // Mid-field, clear of the bars at the top and the buttons at the bottom.
    const engine::Size field = battle->getView()->getContentSize();
    const engine::Vec2 flag{field.width / 4, field.height / 2};
    tapField(*battle, flag);
    EXPECT_EQ(ProfileManager::getInstance()->getEnergy(), 30);
    EXPECT_EQ(savedCount(Power::FLAG), 1);
    const Army& army = *controller.getModel()->getUserArmy();
    std::vector<float> before;
    for (const auto& unit : army.getUnits()) {
        before.push_back(unit->getUnitModel()->getPosition().distance(flag));
    }
    driver->step(20);
    for (std::size_t i = 0; i < army.getUnits().size(); ++i) {
        const UnitModel* unit = army.getUnits()[i]->getUnitModel();
        if (unit->getState() != UnitModel::DIE) {
            EXPECT_LT(unit->getPosition().distance(flag), before[i]) << "soldier " << i;
        }
    }

    // Reinforcements: one more soldier, and the bar's maximum grows.
    const std::size_t soldiers = army.getUnits().size();
    const int barMax = battle->getView()->getUserProgressView()->getMax();
    tapNode(button(*battle, Power::REINFORCEMENTS));
    tapField(*battle, {300, 250});
    EXPECT_EQ(army.getUnits().size(), soldiers + 1);
    EXPECT_EQ(ProfileManager::getInstance()->getEnergy(), 0);
    EXPECT_EQ(savedCount(Power::REINFORCEMENTS), 1);
    EXPECT_GT(battle->getView()->getUserProgressView()->getMax(), barMax);

    // Within a second every button left shows that the energy is short.
    ASSERT_EQ(battle->getPowersView()->getItems().size(), 3u);
    driver->step(65);
    for (const PowerItemView* item : battle->getPowersView()->getItems()) {
        EXPECT_TRUE(item->isEnergyShort()) << "power type " << item->getType();
    }
}

TEST_F(PowersInBattleTest, TheLastOfAKindTakesItsButtonAwayAndTheOthersKeepTheirPlaces) {
    prepareProfile({{1, 1, 1}, {2, 1, 2}, {3, 1, 3}});
    BattleScene* battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    tapNode(driver->findText(ResourceManager::getInstance()->getString("begin_battle")));
    driver->step(2);
    const std::vector<PowerItemView*> items = battle->getPowersView()->getItems();
    ASSERT_EQ(items.size(), 3u);
    const float reinforcements = items[0]->getPositionX();
    const float airStrike = items[2]->getPositionX();
    // Reinforcements at the right edge, then the flag, then the air strike, a quarter apart.
    EXPECT_GT(reinforcements, items[1]->getPositionX());
    EXPECT_GT(items[1]->getPositionX(), airStrike);

    tapNode(button(*battle, Power::FLAG));
    EXPECT_TRUE(items[1]->isEnable());
    tapField(*battle, {300, 300});
    ASSERT_EQ(battle->getPowersView()->getItems().size(), 2u);
    EXPECT_EQ(button(*battle, Power::FLAG), nullptr);
    EXPECT_FLOAT_EQ(battle->getPowersView()->getItems()[0]->getPositionX(), reinforcements);
    EXPECT_FLOAT_EQ(battle->getPowersView()->getItems()[1]->getPositionX(), airStrike);
    EXPECT_FALSE(battle->getPowersView()->getItems()[0]->isEnable());
    EXPECT_EQ(savedCount(Power::FLAG), 0);
}

TEST_F(PowersInBattleTest, TheFirstBattleWithAPowerLeadsThroughItsTutorial) {
    prepareProfile({{1, 1, 1}, {2, 1, 2}}, 5);
    BattleScene* battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    TutorialManager* tutorials = TutorialManager::getInstance();
    if (tutorials->getTutorialCount() < 6) {
        GTEST_SKIP() << "the tutorial file has no powers tutorial";
    }
    tapNode(driver->findText(ResourceManager::getInstance()->getString("begin_battle")));
    driver->step(2);
    ASSERT_EQ(tutorials->getNumberOfCurrentTutorial(), 6);
    EXPECT_EQ(tutorials->getNumberOfCurrentStep(), 1);

    // The first step lets the first power's button through; then the field.
    const Army& army = *battle->getLevelController()->getModel()->getUserArmy();
    const std::size_t soldiers = army.getUnits().size();
    tapNode(button(*battle, Power::REINFORCEMENTS));
    EXPECT_EQ(tutorials->getNumberOfCurrentStep(), 2);
    tapField(*battle, {300, 300});
    EXPECT_EQ(tutorials->getNumberOfCurrentStep(), 3);
    EXPECT_EQ(army.getUnits().size(), soldiers + 1);
}

TEST_F(PowersInBattleTest, TheBackKeyPausesOnlyAFightThatRuns) {
    prepareProfile({{2, 1, 2}});
    BattleScene* battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    LevelController& controller = *battle->getLevelController();
    driver->pressBack();
    driver->step(2);
    EXPECT_FALSE(battle->getView()->isPauseMenuShown());
    EXPECT_NE(battle->getArmyMenu(), nullptr);

    tapNode(driver->findText(ResourceManager::getInstance()->getString("begin_battle")));
    driver->step(2);
    driver->pressBack();
    driver->step(2);
    EXPECT_TRUE(battle->getView()->isPauseMenuShown());
    EXPECT_FALSE(controller.isRunning());
    // A field tap while paused spends nothing.
    tapNode(button(*battle, Power::FLAG));
    tapField(*battle, {200, 300});
    EXPECT_EQ(ProfileManager::getInstance()->getEnergy(), 100);

    battle->getView()->resume();
    driver->step(2);
    EXPECT_TRUE(controller.isRunning());
    EXPECT_FALSE(battle->getView()->isPauseMenuShown());
}

}  // namespace
