// The battle's frame order, its end check, the stars and the settlement in the profile.
#include <gtest/gtest.h>

#include <limits>

#include "BattleTestSupport.h"
#include "battle/LevelController.h"
#include "battle/RecordingBattleHost.h"
#include "catalogue/DictionaryCache.h"
#include "engine/core/Files.h"

using battletest::dict;

namespace {

// A soldier of the player's army as the rally grid hands it over.
engine::RefPtr<engine::Dictionary> soldier(int column, int row, int id, int postId,
                                           const std::string& type = "melee") {
    // The kind of soldier is the id and the individual is the postId; the removal of the dead is
    // later checked by this pair. The unit sits nested under "unit", where a test can still change
    // it, for example its health, before the battle is built.
    engine::RefPtr<engine::Dictionary> unit = battletest::unitDict(type);
    unit->set("id", id);
    unit->set("postId", postId);
    return dict({{"position_x", column}, {"position_y", row}, {"direct", "0"}, {"unit", unit}});
}

// Wraps the soldiers in the form the host hands to the battle. An empty list is valid and gives
// the player an army without soldiers.
engine::RefPtr<engine::Dictionary> armyOf(
    std::initializer_list<engine::RefPtr<engine::Dictionary>> units) {
    engine::RefPtr<engine::Array> list(engine::Array::create());
    for (const auto& unit : units) {
        list->add(unit);
    }
    return dict({{"units", list}});
}

// Gives each test its own resource folder and dictionary cache. The controllers are locals of the
// test bodies, so they are gone before TearDown deletes the cache, and they may refer to views_,
// which outlives them.
class LevelControllerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Files::instance().setResourceFolders({SV_TEST_DATA_DIR}); }
    void TearDown() override {
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders({});
    }

    // Runs until the result opens (at most a minute of battle).
    // Starts the fight with one rifleman left in each army, who could hurt each other but cannot
    // move to do it: every other enemy dies at once.
    static void beginWithTwoRiflemenStandingApart(LevelController& battle) {
        battle.begin();
        const auto& enemies = battle.getModel()->getEnemyArmy()->getUnits();
        for (const auto& unit : enemies) {
            // The first enemy is spared and the rest take a blow far above their health, so that
            // exactly one is left.
            if (unit != enemies.front()) {
                unit->getUnitModel()->bit(100000);
            }
        }
        for (const Army* army :
             {battle.getModel()->getUserArmy(), battle.getModel()->getEnemyArmy()}) {
            // Zero speed keeps the two apart while both remain able to hurt. Both armies need at
            // least one unit here, because front() on an empty list is undefined.
            UnitInfo* info = army->getUnits().front()->getUnitModel()->getUnitInfo();
            info->setSpeedX(0);
            info->setSpeedY(0);
        }
    }

    static void fightToResult(LevelController& battle, float dt = 0.25f) {
        // 240 frames of 0.25 make 60 seconds; a smaller dt covers less battle time. The loop also
        // ends quietly when no result has opened, which is why callers assert isResultShown
        // themselves.
        for (int frame = 0; frame < 240 && !battle.isResultShown(); ++frame) {
            battle.update(dt);
        }
    }

    HeadlessViewFactory views_;
};

}  // namespace

TEST_F(LevelControllerTest, NoEndCheckBeforeThreeSecondsOfFight) {
    RecordingBattleHost host(armyOf({soldier(0, 0, 1, 1)}).get());
    LevelController battle("stage_empty_enemy.plist", 7, host, views_);
    battle.begin();
    // The enemy army is empty, so the fight is decided from the start and only the delay holds the
    // end back. Eleven frames reach 2.75 seconds, the twelfth exactly 3.0; 0.25 has an exact
    // binary form, so no rounding blurs the border.
    for (int frame = 1; frame < 12; ++frame) {
        battle.update(0.25f);
        ASSERT_FALSE(battle.isBattleEnd()) << "frame " << frame;
    }
    battle.update(0.25f);
    EXPECT_TRUE(battle.isBattleEnd());
    EXPECT_FLOAT_EQ(battle.getElapsed(), 3.0f);
}

TEST_F(LevelControllerTest, NothingRunsBeforeTheFightBegins) {
    RecordingBattleHost host(armyOf({soldier(0, 0, 1, 1)}).get());
    LevelController battle("stage_empty_enemy.plist", 7, host, views_);
    // The energy is already set once the controller is constructed, before begin.
    EXPECT_EQ(host.getEnergy(), 100);
    battle.pause();
    battle.resume();
    // Five seconds would pass the three second limit in a single call, so this would end the
    // battle if time counted before begin.
    battle.update(5.0f);
    EXPECT_FALSE(battle.isBattleEnd());
    EXPECT_FLOAT_EQ(battle.getElapsed(), 0);
    // Loading creates the unit models, but they have no physics body while the fight has not
    // begun; code that runs this early has to expect null.
    EXPECT_EQ(battle.getModel()->getUserArmy()->getUnits()[0]->getUnitModel()->getBody(), nullptr);
}

TEST(StarsTest, ThresholdsOfTheHealthKept) {
    // The borders lie between 67 and 68 and between 33 and 34; from 1 percent there is one star,
    // and at 0 none. With a maximum of 100 the health is also the percentage.
    const std::pair<int, int> cases[] = {{68, 3}, {67, 2}, {34, 2}, {33, 1}, {1, 1}, {0, 0}};
    for (const auto& [health, stars] : cases) {
        ArmyHealthTally tally;
        tally.setMax(100);
        tally.setHealth(static_cast<float>(health));
        EXPECT_EQ(LevelController::starsForPercent(tally.getPercent()), stars) << health;
    }
}

TEST(ArmyHealthTallyTest, ChangesBeyondTheIntegersStopAtTheLargestOnes) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    ArmyHealthTally tally;
    tally.setMax(kLargest);
    // The sum of both would overflow an int, which is undefined behaviour in C++, so the tally has
    // to stop at the limit before adding.
    tally.addHealth(kLargest);
    EXPECT_EQ(tally.getMax(), kLargest);
    EXPECT_EQ(tally.getHealth(), kLargest);
    // The three losses take the health from the largest int to 0, then to its negative, where it
    // stays. The lower stop is one above the smallest int, so the value can still be negated
    // without overflow.
    tally.update(-kLargest);
    tally.update(-kLargest);
    tally.update(-kLargest);
    EXPECT_EQ(tally.getHealth(), -kLargest);
}

TEST_F(LevelControllerTest, AWinPaysTheRewardLessTheCostTwice) {
    RecordingBattleHost host(armyOf({soldier(0, 0, 1, 1)}).get());
    LevelController battle("stage_empty_enemy.plist", 7, host, views_);
    BattleOutcome shown;
    // The listener is set before the fight starts and writes into a local, which is declared after
    // the battle but is used only while the test is still running it.
    battle.setResultListener([&](const BattleOutcome& outcome) { shown = outcome; });
    battle.begin();
    fightToResult(battle);

    ASSERT_TRUE(battle.isResultShown());
    EXPECT_TRUE(battle.isWin());
    // The host starts at 0 coins, so the reward of 200 less two charges of 50 leaves 100. A loss
    // pays the 50 only once.
    EXPECT_EQ(host.getCoins(), 200 - 50 - 50);
    EXPECT_EQ(host.getExp(), 30);
    // The pair is the stage number given to the constructor and the stars earned.
    EXPECT_EQ(host.getLevels(), (std::vector<std::pair<int, int>>{{7, 3}}));
    EXPECT_EQ(host.getGroups(), std::vector<int>{2});
    EXPECT_EQ(shown.stars, 3);
    // The result reports what the end did: the reward, the cost charged twice.
    EXPECT_TRUE(shown.won);
    EXPECT_EQ(shown.goldWon, 200);
    EXPECT_EQ(shown.experienceWon, 30);
    EXPECT_EQ(shown.coinsCharged, 100);
    EXPECT_EQ(shown.soldiersLost, 0);
    // The whole settlement must be written with one save, not one for each change.
    EXPECT_EQ(host.getSaves(), 1);
    ASSERT_EQ(host.getEvents().size(), 2u);
    EXPECT_EQ(host.getEvents()[1].name, "FinishBattle");
    EXPECT_EQ(host.getEvents()[1].parameters.at(""), "Win");
}

TEST_F(LevelControllerTest, ALossChargesTheCostOnceAndRecordsNoStage) {
    // Both armies are empty here, and that counts as a loss: an enemy without units is not enough
    // for a win when the player has none either.
    RecordingBattleHost host(armyOf({}).get());
    LevelController battle("stage_empty_enemy.plist", 7, host, views_);
    battle.begin();
    fightToResult(battle);
    EXPECT_FALSE(battle.isWin());
    // The charge is taken from 0 and the host keeps the negative balance, so the amount can be
    // read off directly.
    EXPECT_EQ(host.getCoins(), -50);
    EXPECT_TRUE(host.getLevels().empty());
    EXPECT_EQ(host.getExp(), 0);
    EXPECT_EQ(battle.getStarsCount(), 0);
    EXPECT_EQ(host.getEvents().back().parameters.at(""), "Loose");
}

TEST_F(LevelControllerTest, TheDeadLeaveTheProfileWhetherWonOrLost) {
    // Each round builds a new host and battle, so removals recorded in the first cannot leak into
    // the second.
    for (const bool win : {true, false}) {
        RecordingBattleHost host(armyOf({soldier(0, 0, 1, 11), soldier(0, 1, 2, 12)}).get());
        LevelController battle("stage_empty_enemy.plist", 7, host, views_);
        battle.begin();
        const auto& units = battle.getModel()->getUserArmy()->getUnits();
        units[1]->getUnitModel()->bit(1000);
        if (!win) {
            units[0]->getUnitModel()->bit(1000);
        }
        fightToResult(battle);
        ASSERT_TRUE(battle.isResultShown());
        EXPECT_EQ(battle.isWin(), win);
        // Pairs of id and postId, in the army's order. On a win only the second soldier is dead;
        // on a loss both are.
        const std::vector<std::pair<int, int>> removed =
            win ? std::vector<std::pair<int, int>>{{2, 12}}
                : std::vector<std::pair<int, int>>{{1, 11}, {2, 12}};
        EXPECT_EQ(host.getRemovedUnits(), removed) << (win ? "won" : "lost");
    }
}

TEST_F(LevelControllerTest, TheStarsFollowTheHealthThePlayersArmyKept) {
    RecordingBattleHost host(armyOf({soldier(0, 0, 1, 1), soldier(0, 1, 1, 2)}).get());
    LevelController battle("stage_empty_enemy.plist", 7, host, views_);
    battle.begin();
    // One of two soldiers lost: half the health kept.
    battle.getModel()->getUserArmy()->getUnits()[0]->getUnitModel()->bit(1000);
    battle.update(0.25f);
    // Two soldiers of 100 make 200. The blow of 1000 may count only as the 100 the victim had,
    // otherwise the tally would fall to -800. The remaining 100 of 200 are 50 percent, hence two
    // stars.
    EXPECT_EQ(battle.getUserHealth().getHealth(), 100);
    fightToResult(battle);
    EXPECT_EQ(battle.getStarsCount(), 2);
}

TEST_F(LevelControllerTest, AWinThatKeptUnderOnePercentOfTheHealthStillEarnsAStar) {
    engine::RefPtr<engine::Dictionary> sturdy = soldier(0, 0, 1, 1);
    // The health has to be raised before the controller is built, because that is when the army is
    // loaded.
    sturdy->dictionaryValue("unit")->set("health", 1000);
    RecordingBattleHost host(armyOf({sturdy}).get());
    LevelController battle("stage_empty_enemy.plist", 7, host, views_);
    int shownStars = -1;
    battle.setResultListener([&](const BattleOutcome& outcome) { shownStars = outcome.stars; });
    battle.begin();
    // 5 of 1000 kept: the share truncates to 0 percent.
    battle.getModel()->getUserArmy()->getUnits()[0]->getUnitModel()->bit(995);
    fightToResult(battle);
    ASSERT_TRUE(battle.isWin());
    EXPECT_EQ(battle.getUserHealth().getPercent(), 0);
    // starsForPercent gives 0 for 0 percent, so the minimum of one star for a win is applied by
    // the controller. The listener and the profile must both receive this corrected value rather
    // than the raw one.
    EXPECT_EQ(battle.getStarsCount(), 1);
    EXPECT_EQ(shownStars, 1);
    EXPECT_EQ(host.getLevels(), (std::vector<std::pair<int, int>>{{7, 1}}));
}

TEST_F(LevelControllerTest, PauseFreezesUnitsShellsAndTheClock) {
    RecordingBattleHost host(
        armyOf({soldier(0, 0, 1, 1), soldier(1, 0, 3, 2, "range"), soldier(0, 1, 1, 3)}).get());
    LevelController battle("stage_skirmish.plist", 8, host, views_);
    battle.begin();
    // Five seconds of battle first, so that the pause catches a fight in progress and not the
    // starting positions.
    for (int frame = 0; frame < 300; ++frame) {
        battle.update(1.0f / 60);
    }
    // Collects the clock, the place of every body and the health of every unit. Shells with a body
    // in the world are covered by the body list.
    auto snapshot = [&] {
        std::vector<float> values{battle.getElapsed()};
        for (b2Body* b = battle.getWorld()->GetBodyList(); b; b = b->GetNext()) {
            values.push_back(b->GetPosition().x);
            values.push_back(b->GetPosition().y);
        }
        for (const Army* army :
             {battle.getModel()->getUserArmy(), battle.getModel()->getEnemyArmy()}) {
            for (const auto& unit : army->getUnits()) {
                values.push_back(static_cast<float>(unit->getUnitModel()->getHealth()));
            }
        }
        return values;
    };
    const std::vector<float> before = snapshot();
    battle.pause();
    // Two seconds of updates while paused must change nothing, compared exactly.
    for (int frame = 0; frame < 120; ++frame) {
        battle.update(1.0f / 60);
    }
    EXPECT_EQ(snapshot(), before);
    battle.resume();
    battle.update(1.0f / 60);
    // The clock is part of the snapshot, so a single frame after resume is enough to make it
    // differ.
    EXPECT_NE(snapshot(), before);
}

TEST_F(LevelControllerTest, ABattleDownToMedicsEndsAsALossAfterTheStalemateDelay) {
    RecordingBattleHost host(
        armyOf({soldier(0, 0, 4, 1, "medic"), soldier(0, 1, 4, 2, "medic")}).get());
    LevelController battle("stage_skirmish.plist", 8, host, views_);
    battle.begin();
    // Only medics survive on the enemy's side, and the player has nothing but medics, so neither
    // army can hurt the other although both are alive.
    for (const auto& unit : battle.getModel()->getEnemyArmy()->getUnits()) {
        if (unit->getUnitModel()->getType() != IBattleModel::MEDIC) {
            unit->getUnitModel()->bit(100000);
        }
    }
    const float frame = 0.25f;
    // The frame before the delay must not end the battle and the frame that reaches it must, so
    // the loop stops one short and the last update is made separately.
    const int stalemateFrames = static_cast<int>(LevelController::kStalemateDelay / frame);
    for (int i = 1; i < stalemateFrames; ++i) {
        battle.update(frame);
        ASSERT_FALSE(battle.isBattleEnd()) << "frame " << i;
    }
    battle.update(frame);
    EXPECT_TRUE(battle.isBattleEnd());
    fightToResult(battle);
    ASSERT_TRUE(battle.isResultShown());
    // The player's medics are still alive; surviving a stalemate is not a win and brings neither
    // stars nor a stage record.
    EXPECT_FALSE(battle.isWin());
    EXPECT_EQ(battle.getStarsCount(), 0);
    EXPECT_EQ(host.getCoins(), -50);
    EXPECT_TRUE(host.getLevels().empty());
    EXPECT_EQ(host.getEvents().back().parameters.at(""), "Loose");
}

namespace {

struct UnreadableStage {
    // Becomes part of the test's name, where GoogleTest wants unique names made of letters and
    // digits.
    const char* name;
    const char* stage;
    // The file the battle names as the one it could not read.
    const char* unreadable;
};

// Derives from the battle fixture to reuse its resource folder, its cleanup and views_.
class UnreadableStageTest : public LevelControllerTest,
                            public ::testing::WithParamInterface<UnreadableStage> {};

}  // namespace

TEST_P(UnreadableStageTest, GivesNoBattleAndLeavesTheProfileAlone) {
    // The player's army is valid, so a refusal can only come from the stage or the army it names.
    RecordingBattleHost host(armyOf({soldier(0, 0, 1, 1)}).get());
    LevelController battle(GetParam().stage, 7, host, views_);
    EXPECT_FALSE(battle.isLoaded());
    // When the stage itself is readable but its army is not, the army's file is the one named,
    // which points to the file that needs attention.
    EXPECT_EQ(battle.getUnreadableFile(), GetParam().unreadable);
    // There is no model after a failed load, so callers must check isLoaded before they use
    // getModel.
    EXPECT_EQ(battle.getModel(), nullptr);
    // None of these calls may touch the missing model. The 40 frames make 10 seconds, well past
    // the three seconds after which a real battle could end and settle.
    battle.begin();
    battle.battleClick(100, 100);
    for (int frame = 0; frame < 40; ++frame) {
        battle.update(0.25f);
    }
    EXPECT_FALSE(battle.isStarted());
    EXPECT_FALSE(battle.isBattleEnd());
    EXPECT_FALSE(battle.isWin());
    EXPECT_EQ(host.getCoins(), 0);
    EXPECT_EQ(host.getExp(), 0);
    EXPECT_TRUE(host.getLevels().empty());
    EXPECT_EQ(host.getSaves(), 0);
    EXPECT_TRUE(host.getEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stages, UnreadableStageTest,
    ::testing::Values(
        UnreadableStage{"MissingStage", "stage_nowhere.plist", "stage_nowhere.plist"},
        UnreadableStage{"TruncatedStage", "stage_truncated.plist", "stage_truncated.plist"},
        UnreadableStage{"StageWithoutArmy", "stage_without_army.plist", "stage_without_army.plist"},
        UnreadableStage{"MissingArmy", "stage_missing_army.plist", "army_missing.plist"},
        UnreadableStage{"TruncatedArmy", "stage_truncated_army.plist", "army_truncated.plist"}),
    [](const ::testing::TestParamInfo<UnreadableStage>& info) {
        return std::string(info.param.name);
    });

TEST_F(LevelControllerTest, AFightInWhichNobodyIsHurtForAMinuteEndsAsALoss) {
    RecordingBattleHost host(armyOf({soldier(0, 0, 1, 1)}).get());
    LevelController battle("stage_skirmish.plist", 8, host, views_);
    beginWithTwoRiflemenStandingApart(battle);
    // Shows that the stalemate rule for armies unable to hurt does not apply, so the end below
    // must come from the unhurt limit.
    ASSERT_TRUE(battle.getModel()->getEnemyArmy()->canHurt());
    // The deaths above are the last losses: the unhurt time counts from the first frame.
    const float frame = 0.25f;
    const int quietFrames = static_cast<int>(LevelController::kUnhurtLimit / frame);
    // As above, all frames but the last must leave the battle open, which pins the limit to one
    // frame.
    for (int i = 1; i < quietFrames; ++i) {
        battle.update(frame);
        ASSERT_FALSE(battle.isBattleEnd()) << "frame " << i;
    }
    battle.update(frame);
    EXPECT_TRUE(battle.isBattleEnd());
    EXPECT_FALSE(battle.isWin());
    EXPECT_EQ(host.getCoins(), -50);
}

// Healers that keep pace with the blows: somebody loses a little health every few seconds and
// gets it back, nobody dies. The fight still ends, a loss, at the time limit.
TEST_F(LevelControllerTest, AFightThatNobodyWinsEndsAsALossAtTheTimeLimit) {
    RecordingBattleHost host(armyOf({soldier(0, 0, 1, 1)}).get());
    LevelController battle("stage_skirmish.plist", 8, host, views_);
    beginWithTwoRiflemenStandingApart(battle);
    UnitModel* wounded = battle.getModel()->getUserArmy()->getUnits().front()->getUnitModel();
    const float frame = 0.25f;
    const int lastFrame = static_cast<int>(LevelController::kTimeLimit / frame);
    for (int i = 1; i < lastFrame; ++i) {
        // 80 frames of 0.25 are 20 seconds. A loss at that interval keeps restarting the unhurt
        // time, so that this limit does not end the fight before the time limit does.
        if (i % 80 == 0) {
            // The blow is healed before the next update, so the health is the same from frame to
            // frame. The loss has to be noticed when it happens, not by comparing totals between
            // frames.
            wounded->bit(1);
            wounded->heal(1);
        }
        battle.update(frame);
        ASSERT_FALSE(battle.isBattleEnd()) << "frame " << i;
    }
    battle.update(frame);
    EXPECT_TRUE(battle.isBattleEnd());
    // Several endings count as a loss; the ending itself tells that the time limit was the cause.
    EXPECT_EQ(battle.getEnding(), LevelController::ENDING::TIME_UP);
    // The end of the battle and the opening of the result are separate moments, so more frames are
    // needed before the settlement can be checked.
    fightToResult(battle);
    EXPECT_FALSE(battle.isWin());
    EXPECT_EQ(battle.getStarsCount(), 0);
    EXPECT_EQ(host.getCoins(), -50);
    EXPECT_TRUE(host.getLevels().empty());
}
