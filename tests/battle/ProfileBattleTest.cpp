// A battle fought with the game's host settles its outcome in the save file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/HeadlessViews.h"
#include "battle/LevelController.h"
#include "battle/ProfileBattleHost.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "engine/core/Files.h"
#include "engine/native/NativeBridge.h"
#include "profile/ProfileManager.h"

namespace {

// Fights battles through ProfileBattleHost with headless views and checks what reaches the
// player's profile. The fixture gives each test its own temporary save folder and enlists soldiers
// through ProfileManager. LevelController is then updated until the result shows, and the tests
// read the profile back. A recording service stands in for analytics on the native bridge and
// notes the names of logged events in the fixture's list.
class RecordingAnalytics : public engine::NativeService {
public:
    explicit RecordingAnalytics(std::vector<std::string>& names) : names_(names) {}
    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override {
        if (method == engine::analytics::kLogEvent && !arguments.empty()) {
            names_.push_back(arguments[0]);
        }
        // Every call is answered with an empty string rather than no value, including methods that
        // are not recorded.
        return std::string();
    }

private:
    // Refers to the fixture's list, while the bridge owns this service; TearDown clears the bridge
    // before the list is destroyed.
    std::vector<std::string>& names_;
};

class ProfileBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/battle_profile_XXXXXX";
        folder_ = mkdtemp(pattern);
        engine::Files::instance().setWritableFolder(folder_ + "/");
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR, SV_TEST_DATA_DIR});
        engine::NativeBridge::instance().registerService(
            std::string(engine::analytics::kService),
            std::make_unique<RecordingAnalytics>(events_));
    }
    void TearDown() override {
        ProfileManager::DeleteInstance();
        GameManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        engine::NativeBridge::instance().clear();
        engine::Files::instance().setResourceFolders({});
        std::filesystem::remove_all(folder_);
    }

    // A soldier of the kind, owned and placed on the rally grid; its post id.
    static int enlist(int unitId, int x, int y) {
        ProfileManager* manager = ProfileManager::getInstance();
        manager->pushUnit(unitId);
        // The new soldier is last in the list, which is how its post id is found. The grid item
        // needs that id to tell it from others of the same kind.
        const int postId = manager->getUnits().back()->postId;
        manager->addGridItem(unitId, postId, x, y);
        return postId;
    }

    std::string folder_;
    std::vector<std::string> events_;
};

}  // namespace

TEST_F(ProfileBattleTest, AWonBattleIsSettledInTheSaveFile) {
    const int survivor = enlist(2, 0, 0);
    const int fallen = enlist(2, 0, 1);
    const int coinsBefore = ProfileManager::getInstance()->getCoins();

    ProfileBattleHost host;
    HeadlessViewFactory views;
    {
        // The inner block destroys the battle before the save file is read again.
        LevelController battle("stage_empty_enemy.plist", 7, host, views);
        battle.begin();
        // The second soldier enlisted is struck down before the first update, so the battle is won
        // with one of two soldiers lost.
        battle.getModel()->getUserArmy()->getUnits()[1]->getUnitModel()->bit(100000);
        // Up to 60 updates of a quarter second, 15 seconds of battle time.
        for (int frame = 0; frame < 60 && !battle.isResultShown(); ++frame) {
            battle.update(0.25f);
        }
        ASSERT_TRUE(battle.isResultShown());
    }
    // Read the save file afresh, as the next screen does.
    ProfileManager::DeleteInstance();
    // The old manager is gone, so it must be fetched again; pointers taken before the deletion are
    // dead.
    ProfileManager* manager = ProfileManager::getInstance();
    EXPECT_EQ(manager->getCoins(), coinsBefore + 100);
    ASSERT_EQ(manager->getProfile()->getLevels().size(), 1u);
    EXPECT_EQ(manager->getProfile()->getLevels()[0]->id, 7);
    EXPECT_EQ(manager->getProfile()->getLevels()[0]->stars, 2);
    ASSERT_EQ(manager->getGrid().size(), 1u);
    EXPECT_EQ(manager->getGrid()[0]->postUnitId, survivor);
    for (const auto& unit : manager->getUnits()) {
        // Kind and post id are compared together, as together they name one soldier.
        EXPECT_FALSE(unit->id == 2 && unit->postId == fallen);
    }
    EXPECT_NE(std::find(events_.begin(), events_.end(), "StartBattle"), events_.end());
    EXPECT_NE(std::find(events_.begin(), events_.end(), "FinishBattle"), events_.end());
}

TEST_F(ProfileBattleTest, AStagesCostTakesNoMoreGoldThanThePlayerHas) {
    ProfileManager* manager = ProfileManager::getInstance();
    // Adding the difference leaves exactly 30 coins whatever a new profile starts with.
    manager->addCoins(30 - manager->getCoins());
    ProfileBattleHost host;
    host.addCoins(-10);
    EXPECT_EQ(manager->getCoins(), 20);
    // 20 less 60 stops at 0 instead of falling to -40, and a further charge at 0 changes nothing.
    host.addCoins(-60);
    EXPECT_EQ(manager->getCoins(), 0);
    host.addCoins(-60);
    EXPECT_EQ(manager->getCoins(), 0);
    host.addCoins(250);
    EXPECT_EQ(manager->getCoins(), 250);
}

// The experience of a win that takes the player past a level pays that level's diamonds, and
// the outcome the result window shows says so; a win that gains no level pays none.
TEST_F(ProfileBattleTest, TheOutcomeCarriesTheDiamondsOfTheLevelTheWinGained) {
    enlist(2, 0, 0);
    ProfileManager* manager = ProfileManager::getInstance();
    const auto& table = manager->getProfile()->getExperiences();
    ASSERT_FALSE(table.empty());
    ASSERT_EQ(manager->getProfile()->getLevel(), table[0]->getLevel());
    const int diamondsBefore = manager->getProfile()->getDiamonds();
    const int paid = table[0]->getDiamonds();
    // If the level paid nothing, both wins would report 0 and the test could not tell them apart.
    ASSERT_GT(paid, 0);
    // The stage's 30 experience: the first win stops 10 short of the level, the second passes it.
    manager->addExp(table[0]->getCount() - 40 - manager->getProfile()->getExp());

    ProfileBattleHost host;
    HeadlessViewFactory views;
    std::vector<int> shown;
    for (int battleNumber = 0; battleNumber < 2; ++battleNumber) {
        // Each round is a new battle, but host and profile carry over, so the experience adds up.
        LevelController battle("stage_empty_enemy.plist", 7, host, views);
        battle.setResultListener(
            [&](const BattleOutcome& outcome) { shown.push_back(outcome.diamondsWon); });
        battle.begin();
        for (int frame = 0; frame < 60 && !battle.isResultShown(); ++frame)
            battle.update(0.25f);
        ASSERT_TRUE(battle.isResultShown());
    }

    // For a level at 100 experience the player starts at 60, reaches 90 with the first win and 120
    // with the second, so only the second pays.
    EXPECT_EQ(shown, (std::vector<int>{0, paid}));
    EXPECT_EQ(manager->getProfile()->getDiamonds(), diamondsBefore + paid);
}
