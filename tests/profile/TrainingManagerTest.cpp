// Timed jobs: the back-to-back queue, building upgrades, cancels and end listeners.
#include <limits>

#include "ProfileFixture.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace profile_test {
namespace {

// Runs timed jobs against a wall clock that the tests set by hand. Jobs come from a written save,
// read when the manager is made, or from add calls; the clock is then moved and a check is run by
// update(), by the scheduler or by making the manager. Results are read from the job lists, from
// the profile's units and coins, and from the save file. Both managers are singletons, so a test
// that wants the file read again deletes them first.
class TrainingManagerTest : public ProfileFixture {
protected:
    // A save file whose queue holds `count` jobs of 60 s for swordsmen, stored as started at
    // `start`, with the mine at level 1.
    void writeQueue(int count, int64_t start) {
        // The stored start is the same for every job, since the queue works out the later ones:
        // with start 1000 and 60 s each, the second runs from 1060 and the third from 1120. A
        // count of 0 gives an empty array.
        std::string jobs;
        for (int id = 1; id <= count; ++id) {
            jobs += "<dict><key>id</key><string>" + std::to_string(id) +
                    "</string><key>type</key><string>0</string><key>unit_id</key><string>1"
                    "</string><key>build_type</key><string>1</string><key>delay</key><string>60"
                    "</string><key>coins</key><string>15</string><key>start_time</key><string>" +
                    std::to_string(start) + "</string></dict>";
        }
        // The user section names no coins, so the coin totals checked after this save are made of
        // refunds alone.
        writeSave(
            "<key>user</key><dict><key>mine_id</key><string>1</string></dict>"
            "<key>trainings</key><array>" +
            jobs + "</array>");
    }

    // The number of entries of a section of the save file (0 when absent).
    std::size_t savedCount(const char* section) {
        const auto root = readSave();
        // The array is a plain pointer into the tree, so root has to stay in scope until the size
        // has been read.
        const engine::Array* array = root ? root->arrayValue(section) : nullptr;
        return array ? array->size() : 0;
    }

    // The first call makes the manager, and that already catches up on saved jobs. Set the clock
    // before it, or jobs are judged by the wrong time.
    TrainingManager* jobs() { return TrainingManager::getInstance(); }
    std::size_t soldiers() { return ProfileManager::getInstance()->getUnits().size(); }
    std::vector<int> queueKinds() {
        std::vector<int> kinds;
        for (const auto& job : jobs()->getUnitTrainings())
            kinds.push_back(job->getUnitId());
        return kinds;
    }
};

TEST_F(TrainingManagerTest, QueueCatchesUpBackToBackWhenTheManagerIsMade) {
    // One second before the end, at 1059, nothing is trained; at 1060 the end itself counts. At
    // 1150 the jobs ending at 1060 and 1120 are done and the third has run since 1120. By 1200 the
    // last one, due at 1180, is done too, so its headStart of 0 is not looked at.
    const struct {
        int64_t now;
        std::size_t soldiers;
        int64_t headStart;  // of the job left at the head, if any
    } cases[] = {{1059, 0, 1000}, {1060, 1, 1060}, {1150, 2, 1120}, {1200, 3, 0}};
    for (const auto& c : cases) {
        writeQueue(3, 1000);
        clock.setWallSeconds(c.now);
        TrainingManager::getInstance();

        EXPECT_EQ(soldiers(), c.soldiers) << c.now;
        EXPECT_EQ(jobs()->getUnitTrainings().size(), 3 - c.soldiers) << c.now;
        if (!jobs()->getUnitTrainings().empty()) {
            EXPECT_EQ(jobs()->getUnitTrainings()[0]->getStart(), c.headStart) << c.now;
        }
        // The file is checked without a further update(), so catching up must itself save both the
        // new soldiers and the shorter queue.
        EXPECT_EQ(savedCount("units"), c.soldiers);
        EXPECT_EQ(savedCount("trainings"), 3 - c.soldiers);
        // Without deleting both, the next pass would go on with the instances of this one and not
        // read its new file.
        TrainingManager::DeleteInstance();
        ProfileManager::DeleteInstance();
    }
}

TEST_F(TrainingManagerTest, HeadFinishedEarlyStartsTheNextAtTheCheck) {
    writeQueue(2, 1000);
    clock.setWallSeconds(1030);
    Training* head = jobs()->getUnitTrainings()[0].get();
    head->setPerfomEnd(true);
    head->setDelay(0);
    // The three times are kept apart to show which one the next job takes: the changed head would
    // end at 1000, it was marked at 1030, and the check comes at 1045.
    clock.setWallSeconds(1045);
    jobs()->update();

    EXPECT_EQ(soldiers(), 1u);
    ASSERT_EQ(jobs()->getUnitTrainings().size(), 1u);
    EXPECT_EQ(jobs()->getUnitTrainings()[0]->getStart(), 1045);
}

TEST_F(TrainingManagerTest, CancelledJobEndsWithoutASoldierWhenItReachesTheHead) {
    writeQueue(3, 1000);
    clock.setWallSeconds(1010);
    jobs()->closeTrainingById(2, Training::UNIT, true);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 12);
    // Closing does not take the job out of the queue; it just stops counting as valid. It goes
    // when it comes to the head.
    EXPECT_EQ(jobs()->getValidUnitTrainingsSize(), 2);

    clock.setWallSeconds(1070);
    jobs()->update();
    EXPECT_EQ(soldiers(), 1u);
    ASSERT_EQ(jobs()->getUnitTrainings().size(), 1u);
    EXPECT_EQ(jobs()->getUnitTrainings()[0]->getId(), 3);
    // Job 1 ended at 1060, but the start of job 3 is the time of the check, 1070, because a
    // cancelled job stood between them and has no end time to continue from.
    EXPECT_EQ(jobs()->getUnitTrainings()[0]->getStart(), 1070);
}

// Every change of screen reads the profile afresh: a refunded job must not train or build then.
TEST_F(TrainingManagerTest, CancelledJobsStayCancelledWhenTheProfileIsReadAgain) {
    writeQueue(3, 1000);
    clock.setWallSeconds(1010);
    jobs()->addTrainingBuild(600, MapBuildConfig::MINE, 100);
    jobs()->closeTrainingById(2, Training::UNIT, true);
    jobs()->closeTrainingById(1, Training::BUILD, true);
    TrainingManager::DeleteInstance();
    ProfileManager::DeleteInstance();

    // The first job trains; the cancelled second leaves and the third starts at this check.
    clock.setWallSeconds(2000);
    // Making the manager is the whole action here: it reads the saved queue and runs the check at
    // 2000.
    jobs();
    EXPECT_EQ(soldiers(), 1u);
    ASSERT_EQ(jobs()->getUnitTrainings().size(), 1u);
    EXPECT_EQ(jobs()->getUnitTrainings()[0]->getId(), 3);
    EXPECT_EQ(jobs()->getUnitTrainings()[0]->getStart(), 2000);
    EXPECT_TRUE(jobs()->getBuildTrainings().empty());
    EXPECT_EQ(ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::MINE), 1);
    // 15 coins less 3 and 100 less 20, read from the reloaded profile, so the refunds were saved
    // along with the cancels.
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 12 + 80);
}

TEST_F(TrainingManagerTest, TheSaveMadeByARefundAlreadyHoldsTheCancel) {
    writeQueue(3, 1000);
    clock.setWallSeconds(1010);
    jobs()->closeTrainingById(2, Training::UNIT, true);

    // Read the file itself: the profile in memory is not saved again before a crash could come.
    engine::RefPtr<engine::Dictionary> saved = readSave();
    ASSERT_TRUE(saved);
    std::vector<std::string> closed;
    for (const engine::Value& entry : *saved->arrayValue("trainings")) {
        // Joins id and close mark into one text per job; an entry whose close text is empty shows
        // as "1:".
        closed.push_back(entry.asDictionary()->stringValue("id") + ":" +
                         entry.asDictionary()->stringValue("close"));
    }
    EXPECT_EQ(closed, (std::vector<std::string>{"1:", "2:true", "3:"}));
}

// Kinds ordered as 1, 2, 1 are queued as 1, 1, 2 and the ids follow the new positions. The id of a
// unit job can therefore change with a later order; use its key to keep hold of it.
TEST_F(TrainingManagerTest, NewJobsAreRegroupedByKindAndNumberedInOrder) {
    clock.setWallSeconds(1000);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    jobs()->addTrainingUnit(2, 90, MapBuildConfig::BARRACKS, 25);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);

    EXPECT_EQ(queueKinds(), (std::vector<int>{1, 1, 2}));
    std::vector<int> ids;
    for (const auto& job : jobs()->getUnitTrainings())
        ids.push_back(job->getId());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(jobs()->getUnitTrainings()[0]->getStart(), 1000);
    EXPECT_EQ(savedCount("trainings"), 3u);
}

// For 15 coins a fifth is 3, which leaves 12. For 7 coins the result is 6, not the 5 that cutting
// 5.6 down would give, so the rounding matters to anyone rewriting the sum.
TEST_F(TrainingManagerTest, RefundsAreTheCoinsLessAFifth) {
    const struct {
        int coins;
        bool refund;
        int back;
    } cases[] = {{15, true, 12}, {7, true, 6}, {15, false, 0}};
    int expected = 0;
    for (const auto& c : cases) {
        jobs()->addTrainingBuild(600, MapBuildConfig::SHOP, c.coins);
        const int id = jobs()->getBuildTrainings().back()->getId();
        jobs()->closeTrainingById(id, Training::BUILD, c.refund);
        expected += c.back;
        EXPECT_EQ(ProfileManager::getInstance()->getCoins(), expected) << c.coins;
        // The closed job can still be found by id, as no check has run since.
        EXPECT_TRUE(jobs()->getTrainingById(id, Training::BUILD)->isClose());
    }
    // An id that belongs to no job is ignored and pays nothing.
    jobs()->closeTrainingById(99, Training::BUILD, true);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), expected);

    // A cancelled job is refunded once, however often it is cancelled or removed.
    const int first = jobs()->getBuildTrainings().front()->getId();
    jobs()->closeTrainingById(first, Training::BUILD, true);
    // Unlike closing, removing takes the job out of the list at once, which is why the lookup
    // below finds nothing.
    jobs()->removeTrainingById(first, Training::BUILD, true);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), expected);
    EXPECT_EQ(jobs()->getTrainingById(first, Training::BUILD), nullptr);
}

TEST_F(TrainingManagerTest, FinishedUpgradeRaisesTheBuildingAndLeavesTheFile) {
    // Gives the mine a known level of 1, so the finished upgrade can be seen as level 2.
    writeQueue(0, 0);
    clock.setWallSeconds(2000);
    int ended = 0;
    jobs()->addTrainingBuild(600, MapBuildConfig::MINE, 100);
    jobs()->addTrainingBuild(900, MapBuildConfig::SHOP, 100);
    // The returned registration must be kept in a variable: dropping it would take the listener
    // away before the job ends.
    const auto listening = jobs()->setTrainingEndListener([&] { ++ended; }, 1, Training::BUILD);

    clock.setWallSeconds(2599);
    jobs()->update();
    EXPECT_EQ(jobs()->getBuildTrainings().size(), 2u);
    clock.setWallSeconds(2600);
    jobs()->update();
    // The repeated check at the same second shows that the end is handled once: the level stays at
    // 2 and the listener has run one time.
    jobs()->update();
    EXPECT_EQ(ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::MINE), 2);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(jobs()->getBuildTrainings().size(), 1u);
    EXPECT_EQ(savedCount("trainings"), 1u);

    // A new job never takes the id of one still running.
    jobs()->addTrainingBuild(60, MapBuildConfig::LAB, 10);
    // Building jobs keep their ids when an earlier one leaves, unlike the unit queue. The shop job
    // stays 2 and the new one gets 3, although 1 is free again.
    EXPECT_EQ(jobs()->getBuildTrainings()[0]->getId(), 2);
    EXPECT_EQ(jobs()->getBuildTrainings()[1]->getId(), 3);
}

TEST_F(TrainingManagerTest, CancelledUpgradeLeavesWithoutRaisingTheBuilding) {
    writeQueue(0, 0);
    jobs()->addTrainingBuild(600, MapBuildConfig::MINE, 100);
    jobs()->closeTrainingById(1, Training::BUILD, true);
    // The 600 s do not have to pass: a cancelled upgrade goes at the next check.
    jobs()->update();
    EXPECT_TRUE(jobs()->getBuildTrainings().empty());
    EXPECT_EQ(ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::MINE), 1);
    EXPECT_EQ(savedCount("trainings"), 0u);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 80);
}

TEST_F(TrainingManagerTest, UnitEndListenersRunOnceForTheirJob) {
    clock.setWallSeconds(1000);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    std::vector<int> ended;
    const auto first =
        jobs()->setTrainingEndListener([&] { ended.push_back(1); }, 1, Training::UNIT);
    const auto second =
        jobs()->setTrainingEndListener([&] { ended.push_back(2); }, 2, Training::UNIT);

    clock.setWallSeconds(1060);
    jobs()->update();
    // A second check at 1060 must not call the first listener again, nor the second one, whose job
    // runs until 1120.
    jobs()->update();
    EXPECT_EQ(ended, (std::vector<int>{1}));
    clock.setWallSeconds(1120);
    jobs()->update();
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
}

TEST_F(TrainingManagerTest, AnEndListenerFollowsItsJobWhenLaterOrdersRenumberTheQueue) {
    clock.setWallSeconds(1000);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    jobs()->addTrainingUnit(2, 60, MapBuildConfig::BARRACKS, 15);
    std::vector<int> ended;
    const auto listening =
        jobs()->setTrainingEndListener([&] { ended.push_back(2); }, 2, Training::UNIT);
    // Kind 1 again: the queue regroups to 1, 1, 2 and the job waited for becomes the third.
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    ASSERT_EQ(queueKinds(), (std::vector<int>{1, 1, 2}));
    // Both jobs of kind 1 are over by now, at 1060 and 1120, so the one that took over number 2
    // has ended. The awaited job starts at 1120 and ends at 1180.
    clock.setWallSeconds(1120);
    jobs()->update();
    EXPECT_TRUE(ended.empty()) << "the job now numbered 2 is another";
    clock.setWallSeconds(1180);
    jobs()->update();
    EXPECT_EQ(ended, (std::vector<int>{2}));
}

TEST_F(TrainingManagerTest, ADroppedRegistrationTakesItsListenerBack) {
    clock.setWallSeconds(1000);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    int ended = 0;
    {
        const auto listening = jobs()->setTrainingEndListener([&] { ++ended; }, 1, Training::UNIT);
        EXPECT_EQ(jobs()->getEndListenerCount(), 1u);
    }
    EXPECT_EQ(jobs()->getEndListenerCount(), 0u);
    auto replaced = jobs()->setTrainingEndListener([&] { ++ended; }, 1, Training::UNIT);
    // The new registration is made before the assignment lets go of the old one. Releasing the old
    // one must therefore take back its own listener and leave the newer one for the same job.
    replaced = jobs()->setTrainingEndListener([&] { ended += 10; }, 1, Training::UNIT);
    EXPECT_EQ(jobs()->getEndListenerCount(), 1u);
    {
        const auto none = jobs()->setTrainingEndListener([&] { ++ended; }, 7, Training::UNIT);
        EXPECT_EQ(jobs()->getEndListenerCount(), 1u) << "no job has that id";
    }
    clock.setWallSeconds(1060);
    jobs()->update();
    // Exactly 10 means that the replacement ran once and the listeners that were let go added
    // nothing.
    EXPECT_EQ(ended, 10);
    // Held past the manager's end, it lets go quietly.
    auto outliving = jobs()->setTrainingEndListener([] {}, 1, Training::BUILD);
    TrainingManager::DeleteInstance();
    outliving.reset();
}

TEST_F(TrainingManagerTest, AJobIsFollowedByItsKeyToTheWayItEnded) {
    using State = TrainingManager::TrainingState;
    clock.setWallSeconds(1000);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    jobs()->addTrainingBuild(600, MapBuildConfig::MINE, 100);
    // Keys are copied before anything ends, because the job objects go away and ids are reused,
    // while a key still tells how its job ended.
    const Training::Key trained = jobs()->getUnitTrainings()[0]->getKey();
    const Training::Key cancelled = jobs()->getUnitTrainings()[1]->getKey();
    const Training::Key upgrade = jobs()->getBuildTrainings()[0]->getKey();
    EXPECT_NE(trained, cancelled);
    EXPECT_EQ(TrainingManager::findTraining(upgrade), jobs()->getBuildTrainings()[0].get());
    EXPECT_EQ(TrainingManager::getTrainingState(trained), State::RUNNING);

    jobs()->closeTrainingById(2, Training::UNIT, true);
    // The state changes as soon as the job is closed, before a check has taken it from the queue.
    EXPECT_EQ(TrainingManager::getTrainingState(cancelled), State::CANCELLED);
    clock.setWallSeconds(1060);
    jobs()->update();
    EXPECT_EQ(TrainingManager::findTraining(trained), nullptr);
    EXPECT_EQ(TrainingManager::getTrainingState(trained), State::DONE);
    EXPECT_EQ(TrainingManager::getTrainingState(cancelled), State::CANCELLED);
    // Removal counts as cancelled too, even without a refund.
    jobs()->removeTrainingById(1, Training::BUILD, false);
    EXPECT_EQ(TrainingManager::getTrainingState(upgrade), State::CANCELLED);
    // Key 0 fits none of these jobs, and a key without a job reads as CANCELLED.
    EXPECT_EQ(TrainingManager::getTrainingState(0), State::CANCELLED);
    TrainingManager::DeleteInstance();
    EXPECT_EQ(TrainingManager::findTraining(trained), nullptr);
    // The record of finished jobs goes with the manager: the same key read DONE before. Ask for
    // the outcome while the manager lives.
    EXPECT_EQ(TrainingManager::getTrainingState(trained), State::CANCELLED);
}

TEST_F(TrainingManagerTest, TheTimerChecksTheJobsEverySecond) {
    clock.setWallSeconds(1000);
    jobs()->addTrainingUnit(1, 5, MapBuildConfig::BARRACKS, 0);
    clock.setWallSeconds(1005);
    auto& scheduler = engine::Director::instance().getScheduler();
    // By the wall clock the job is already over, but nothing happens until the frames add up to
    // the timer's one second. The clock decides whether a job is done, the scheduler when that is
    // noticed.
    scheduler.update(0.5f);
    EXPECT_EQ(soldiers(), 0u);
    scheduler.update(0.5f);
    EXPECT_EQ(soldiers(), 1u);
}

TEST_F(TrainingManagerTest, LookupsByIdAndByBuilding) {
    jobs()->addTrainingBuild(600, MapBuildConfig::BARRACKS, 100);
    jobs()->addTrainingBuild(600, MapBuildConfig::MINE, 100);
    EXPECT_EQ(jobs()->getTrainingByBuildType(MapBuildConfig::BARRACKS),
              jobs()->getBuildTrainings()[0].get());
    jobs()->addTrainingUnit(2, 90, MapBuildConfig::BARRACKS, 25);
    // With an upgrade and a unit job on the same building, the unit job is the one returned, so
    // the upgrade found above is now hidden behind it.
    EXPECT_EQ(jobs()->getTrainingByBuildType(MapBuildConfig::BARRACKS),
              jobs()->getUnitTrainings()[0].get());
    EXPECT_EQ(jobs()->getTrainingByBuildType(MapBuildConfig::MINE)->getBuildType(),
              MapBuildConfig::MINE);
    EXPECT_EQ(jobs()->getTrainingByBuildType(MapBuildConfig::LAB), nullptr);
    EXPECT_EQ(jobs()->getTrainingById(2, Training::BUILD), jobs()->getBuildTrainings()[1].get());
    // The two lists number their jobs separately: id 2 is the mine upgrade among the buildings,
    // while the unit queue has a single job.
    EXPECT_EQ(jobs()->getTrainingById(2, Training::UNIT), nullptr);
}

TEST_F(TrainingManagerTest, RemovedHeadLeavesAtOnceAndTheNextStartsNow) {
    clock.setWallSeconds(1000);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    clock.setWallSeconds(1030);
    jobs()->removeTrainingById(1, Training::UNIT, true);
    ASSERT_EQ(jobs()->getUnitTrainings().size(), 1u);
    // No update() is called: the removal itself starts the next job, at 1030 and not at 1060 when
    // the head would have ended.
    EXPECT_EQ(jobs()->getUnitTrainings()[0]->getStart(), 1030);
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), 12);
    EXPECT_EQ(savedCount("trainings"), 1u);
}

TEST_F(TrainingManagerTest, KeepsWorkingWhenTheProfileIsReadAfresh) {
    clock.setWallSeconds(1000);
    jobs()->addTrainingUnit(1, 60, MapBuildConfig::BARRACKS, 15);
    // Just the profile is replaced while the manager lives on. It has to fetch the current profile
    // at the check, since a pointer kept from before would dangle.
    ProfileManager::DeleteInstance();
    clock.setWallSeconds(1060);
    jobs()->update();
    EXPECT_EQ(soldiers(), 1u);
    EXPECT_TRUE(jobs()->getUnitTrainings().empty());
}

// A save file may give a building job the largest int as its id: the next upgrade still gets an
// id of its own instead of overflowing past it.
TEST_F(TrainingManagerTest, TheNextUpgradeAfterAJobNumberedAtTheLargestIntGetsAFreeId) {
    jobs()->addTrainingBuild(600, MapBuildConfig::MINE, 100);
    jobs()->addTrainingBuild(600, MapBuildConfig::LAB, 100);
    // Adding one to this id would overflow an int. The first job gave up number 1 for it and the
    // second holds 2, so 1 is free for the new job.
    jobs()->getBuildTrainings()[0]->setId(std::numeric_limits<int>::max());
    jobs()->addTrainingBuild(600, MapBuildConfig::BARRACKS, 100);
    const Training* added = jobs()->getBuildTrainings().back().get();
    EXPECT_EQ(added->getId(), 1);
    // Looking the id up must lead to the new job itself, which proves that no job listed before it
    // shares the number.
    EXPECT_EQ(jobs()->getTrainingById(added->getId(), Training::BUILD), added);
    EXPECT_EQ(jobs()->getTrainingById(std::numeric_limits<int>::max(), Training::BUILD),
              jobs()->getBuildTrainings()[0].get());
}

}  // namespace
}  // namespace profile_test
