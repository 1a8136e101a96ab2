// The rally window: soldiers listed by kind, dragging to the grid, between buckets and back,
// deploy writing the army, the saved grid shown again, and tutorial 3's hooks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "buildings/BuildingsTestSupport.h"
#include "buildings/RallyController.h"
#include "buildings/RallyGridView.h"
#include "buildings/RallyModel.h"
#include "buildings/RallyUnitView.h"
#include "buildings/RallyUnitsView.h"
#include "buildings/RallyView.h"
#include "engine/scene/Label.h"

namespace {

using buildings_testing::BuildingsTest;

// The shipped new player: three marines (post ids 0, 1, 2) and a rally point of 2 by 2.
class RallyTest : public BuildingsTest {
protected:
    // The kind given to saved grid entries by onGrid and to the extra soldiers of the tutorial
    // test, so those soldiers join the row of the three the player starts with.
    static constexpr int kMarine = 1;

    // The base fixture is set up before the controller is made, and TearDown goes the other way
    // round, so the controller never outlives what the base provides.
    void SetUp() override {
        BuildingsTest::SetUp();
        rally = makeController<RallyController>();
    }

    void TearDown() override {
        rally.reset();
        BuildingsTest::TearDown();
    }

    // Asked of the controller at each call, because the pointer turns null once the window closes.
    // The helpers grid, rows, rowPoint, bucketPoint and listPoint all go through it and need an
    // open window.
    RallyView* window() const { return rally->getRallyView(); }
    RallyGridView* grid() const { return window()->getGridView(); }
    std::vector<RallyUnitView*> rows() const { return window()->getUnitsView()->getRows(); }
    std::vector<std::string> rowCounts() const {
        std::vector<std::string> counts;
        for (const RallyUnitView* row : rows())
            counts.push_back(row->getCountLabel()->getString());
        return counts;
    }
    // Gives the centre of a row in world coordinates, which is what the driver drags between. The
    // index is checked by at(), so a row that has already been emptied throws instead of giving a
    // wrong point.
    engine::Vec2 rowPoint(std::size_t index) const {
        const RallyUnitView* row = rows().at(index);
        const engine::Size size = row->getContentSize();
        return row->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Bucket positions are in the grid's own space, so they are converted before the driver can
    // use them.
    engine::Vec2 bucketPoint(int index) const {
        return grid()->convertToWorldSpace(grid()->getBucketPosition(index));
    }
    // The point in the list below its rows.
    engine::Vec2 listPoint() const {
        const RallyUnitsView* list = window()->getUnitsView();
        // Twenty units above the bottom edge of the list. This lies clear of the rows only while
        // the list is short, as with the one kind used here.
        return list->convertToWorldSpace({list->getContentSize().width / 2, 20});
    }
    // Two more frames run after the drag, so the checks that follow read the window after the drop
    // has been handled.
    void dragTo(engine::Vec2 from, engine::Vec2 to) {
        driver->drag(from, to);
        driver->step(2);
    }
    // The placed soldiers as (post id, column, row).
    std::vector<std::vector<int>> placed() const {
        // The order is that of getGridUnits, and the tests compare whole vectors, so a change in
        // that order fails them even with the same soldiers in place.
        std::vector<std::vector<int>> units;
        for (const RallyModel* model : grid()->getGridUnits())
            units.push_back({model->getPostId(), model->getRelationX(), model->getRelationY()});
        return units;
    }
    // The profile's grid as (post id, column, row).
    static std::vector<std::vector<int>> savedGrid() {
        // Reads the profile itself, not the window, so it works after the window has closed and
        // shows what has really been written.
        std::vector<std::vector<int>> entries;
        for (const auto& entry : profile()->getGrid())
            entries.push_back({entry->postUnitId, entry->x, entry->y});
        return entries;
    }
    // Writes straight to the profile without checking that the soldier or the place exists, which
    // lets tests plant bad entries. Call it before show, which reads the grid.
    static void onGrid(int postId, int x, int y) { profile()->addGridItem(kMarine, postId, x, y); }

    std::unique_ptr<RallyController> rally;
};

TEST_F(RallyTest, OpeningListsEverySoldierByKindBesideTheLevelsGrid) {
    rally->show();
    ASSERT_NE(window(), nullptr);
    // Three soldiers of one kind share a single row whose label carries the count.
    EXPECT_EQ(rowCounts(), (std::vector<std::string>{"x3"}));
    EXPECT_EQ(grid()->getColumns(), 2);
    EXPECT_EQ(grid()->getRows(), 2);
    EXPECT_EQ(grid()->getBucketCount(), 4);
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(windows.open(), 1);
    EXPECT_TRUE(logged({"Rally", "", "Use"}));
}

TEST_F(RallyTest, BucketsStandInRowsFromTheTop) {
    rally->show();
    // Indices run along a row first: 0 and 1 share the top row and 2 begins the next. The y axis
    // points up, so the upper row has the greater y.
    EXPECT_LT(grid()->getBucketPosition(0).x, grid()->getBucketPosition(1).x);
    EXPECT_EQ(grid()->getBucketPosition(0).y, grid()->getBucketPosition(1).y);
    EXPECT_GT(grid()->getBucketPosition(0).y, grid()->getBucketPosition(2).y);
}

TEST_F(RallyTest, DraggingFromTheListPutsTheSoldierOnTheNearestBucket) {
    rally->show();
    // The drop is a little off the centre to show that it snaps. Bucket 3 on a grid two wide is
    // column 1, row 1, and the row hands out its last soldier first, hence post id 2.
    dragTo(rowPoint(0), bucketPoint(3) + engine::Vec2{10, -8});
    EXPECT_EQ(placed(), (std::vector<std::vector<int>>{{2, 1, 1}}));
    EXPECT_EQ(rowCounts(), (std::vector<std::string>{"x2"}));
    EXPECT_EQ(window()->getMovingModel(), nullptr);
}

TEST_F(RallyTest, ASoldierLetGoFarToTheRightStillGoesToTheNearestBucket) {
    rally->show();
    // This point is near no bucket in particular; the nearest one is still the lower right, column
    // 1, row 1. There is no distance beyond which a drop fails.
    dragTo(rowPoint(0), {955, 5});
    EXPECT_EQ(placed(), (std::vector<std::vector<int>>{{2, 1, 1}}));
}

TEST_F(RallyTest, DroppingOnAnOccupiedBucketSendsTheOccupantBackToTheList) {
    rally->show();
    dragTo(rowPoint(0), bucketPoint(0));
    // The first drag places soldier 2 and the second places soldier 1 on the same bucket. Soldier
    // 2 returns to the list, so the count is 3 - 1 = 2 and not 1.
    dragTo(rowPoint(0), bucketPoint(0));
    EXPECT_EQ(placed(), (std::vector<std::vector<int>>{{1, 0, 0}}));
    EXPECT_EQ(rowCounts(), (std::vector<std::string>{"x2"}));
}

TEST_F(RallyTest, ASoldierMovesFromBucketToBucket) {
    rally->show();
    dragTo(rowPoint(0), bucketPoint(0));
    // Bucket 2 is column 0, row 1. The soldier keeps its post id and leaves nothing behind on
    // bucket 0.
    dragTo(bucketPoint(0), bucketPoint(2));
    EXPECT_EQ(placed(), (std::vector<std::vector<int>>{{2, 0, 1}}));
}

TEST_F(RallyTest, DraggingTheLastOfAKindOutRemovesItsRowAndBackAppendsOne) {
    rally->show();
    // Each drag takes from row 0, which exists until the third soldier leaves it. After the loop
    // rowPoint(0) would throw.
    for (int bucket = 0; bucket < 3; ++bucket)
        dragTo(rowPoint(0), bucketPoint(bucket));
    EXPECT_TRUE(rows().empty());
    dragTo(bucketPoint(1), listPoint());
    EXPECT_EQ(rowCounts(), (std::vector<std::string>{"x1"}));
    EXPECT_EQ(placed().size(), 2u);
}

TEST_F(RallyTest, DeployWritesThePlacedSoldiersAndCloses) {
    rally->show();
    dragTo(rowPoint(0), bucketPoint(0));
    dragTo(rowPoint(0), bucketPoint(3));
    rally->deploy();
    // Soldiers leave the list as 2, then 1, and the entries keep that order; buckets 0 and 3
    // become (0, 0) and (1, 1).
    EXPECT_EQ(savedGrid(), (std::vector<std::vector<int>>{{2, 0, 0}, {1, 1, 1}}));
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

TEST_F(RallyTest, DeployWithNothingPlacedLeavesAnEmptySavedGrid) {
    // An entry is saved beforehand so that the empty result has to come from taking it off, not
    // from a grid that was empty all along.
    onGrid(0, 0, 0);
    rally->show();
    dragTo(bucketPoint(0), listPoint());
    rally->deploy();
    EXPECT_TRUE(savedGrid().empty());
    // Dropping the profile makes the next call load it again, which proves that the emptied grid
    // was saved and not just changed in memory.
    ProfileManager::DeleteInstance();
    EXPECT_TRUE(savedGrid().empty());
}

TEST_F(RallyTest, TheSavedGridIsShownAgainAndThoseSoldiersLeaveTheList) {
    onGrid(1, 1, 1);
    rally->show();
    EXPECT_EQ(placed(), (std::vector<std::vector<int>>{{1, 1, 1}}));
    EXPECT_EQ(rowCounts(), (std::vector<std::string>{"x2"}));
}

TEST_F(RallyTest, AGridEntryNamingNoSoldierOwnedIsIgnoredAndLogged) {
    // The player owns post ids 0 to 2, so 7 matches nobody. The entry must neither place a soldier
    // nor take one from the count.
    onGrid(7, 0, 0);
    rally->show();
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(rowCounts(), (std::vector<std::string>{"x3"}));
    EXPECT_TRUE(log->contains("names no soldier"));
}

TEST_F(RallyTest, ASoldierOfAKindTheCatalogueLacksIsLeftOutAndLogged) {
    // The profile accepts a kind the catalogue does not know, so the window has to leave it out of
    // the list when it builds the rows.
    profile()->pushUnit(999);
    rally->show();
    EXPECT_EQ(rowCounts(), (std::vector<std::string>{"x3"}));
    EXPECT_TRUE(log->contains("999"));
}

TEST_F(RallyTest, ASavedPlaceTheGridNoLongerHasLeavesTheSoldierInTheList) {
    // Columns and rows run from 0 to 1 here, so (4, 4) is outside. Soldier 0 must stay available
    // in the list and not vanish with its place.
    onGrid(0, 4, 4);
    rally->show();
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(rowCounts(), (std::vector<std::string>{"x3"}));
}

TEST_F(RallyTest, LettingAPlacedSoldierGoOverTheListTakesOnlyItsOwnEntryOffTheGrid) {
    onGrid(0, 0, 0);
    onGrid(1, 1, 0);
    rally->show();
    // Bucket 1 is column 1, row 0, where soldier 1 stands. Its saved entry goes at once, without
    // deploy, and soldier 0's entry stays.
    dragTo(bucketPoint(1), listPoint());
    EXPECT_EQ(savedGrid(), (std::vector<std::vector<int>>{{0, 0, 0}}));
}

TEST_F(RallyTest, LettingAListedSoldierGoOverTheListTakesNoEntryOffTheGrid) {
    onGrid(0, 0, 0);
    onGrid(1, 1, 0);
    rally->show();
    // Soldier 2, the one not placed, is picked up and let go over the list. It has no entry of its
    // own, so both saved entries must survive.
    dragTo(rowPoint(0), listPoint());
    EXPECT_EQ(savedGrid(), (std::vector<std::vector<int>>{{0, 0, 0}, {1, 1, 0}}));
    EXPECT_EQ(rowCounts(), (std::vector<std::string>{"x1"}));
}

TEST_F(RallyTest, CloseRemovesTheWindowWithoutChangingTheSavedGrid) {
    onGrid(0, 0, 0);
    rally->show();
    // This soldier stands on the grid in the window only; without deploy the profile must not
    // learn of it.
    dragTo(rowPoint(0), bucketPoint(3));
    window()->close();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(windows.open(), 0);
    EXPECT_EQ(savedGrid(), (std::vector<std::vector<int>>{{0, 0, 0}}));
}

// How many soldiers the player has for the 2 by 2 grid, and how many the tutorial has placed
// before it points at deploy.
struct Army {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int soldiers;
    // The smaller of the soldiers owned and the four buckets: 3 of 3, or 4 of 5.
    int placed;
};

class RallyTutorialTest : public RallyTest, public ::testing::WithParamInterface<Army> {};

TEST_P(RallyTutorialTest, TutorialThreePointsAtDeployOnceTheArmyIsFieldedAndEndsWithDeploy) {
    // The player already has three, so counting starts there: 5 soldiers means two pushes, and 3
    // means none. They are added before show so that the list includes them.
    for (int more = 3; more < GetParam().soldiers; ++more)
        profile()->pushUnit(kMarine);
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Begins one step early, because opening the window is what moves the tutorial on to step 3.
    tutorial->startTutorial(3, 2);
    rally->show();
    EXPECT_EQ(tutorial->getNumberOfCurrentStep(), 3);
    // Both ways out are refused while step 3 waits for the army, so the window must still be there
    // afterwards.
    window()->close();
    rally->deploy();
    ASSERT_NE(window(), nullptr);
    // Each round first tries deploy with too few placed, then places one more. The step may move
    // only after the last round, when every soldier stands on the grid or no bucket is free.
    for (int bucket = 0; bucket < GetParam().placed; ++bucket) {
        EXPECT_EQ(tutorial->getNumberOfCurrentStep(), 3) << bucket << " placed";
        rally->deploy();
        ASSERT_NE(window(), nullptr) << "refused until the army stands on the grid";
        dragTo(rowPoint(0), bucketPoint(bucket));
    }
    EXPECT_EQ(tutorial->getNumberOfCurrentStep(), 4);
    rally->deploy();
    EXPECT_EQ(window(), nullptr);
    // Deploying finishes tutorial 3 and leads straight into the first step of tutorial 4.
    EXPECT_TRUE(profile()->isCompliteTutorial(3));
    EXPECT_EQ(tutorial->getNumberOfCurrentTutorial(), 4);
    EXPECT_EQ(tutorial->getNumberOfCurrentStep(), 1);
    EXPECT_EQ(savedGrid().size(), static_cast<std::size_t>(GetParam().placed));
}

INSTANTIATE_TEST_SUITE_P(Armies, RallyTutorialTest,
                         ::testing::Values(Army{"EverySoldierPlaced", 3, 3},
                                           Army{"TheGridFull", 5, 4}),
                         [](const ::testing::TestParamInfo<Army>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RallyTest, DuringTutorialThreeADropPassesOverOccupiedBuckets) {
    onGrid(0, 0, 0);
    // Started before show, and already at step 3, so the drop below happens under the tutorial's
    // rule.
    TutorialManager::getInstance()->startTutorial(3, 3);
    rally->show();
    dragTo(rowPoint(0), bucketPoint(0));
    // Outside the tutorial soldier 0 would be sent back to the list. Here it keeps bucket 0 and
    // soldier 2 goes to the next free one, column 1, row 0.
    EXPECT_EQ(placed(), (std::vector<std::vector<int>>{{0, 0, 0}, {2, 1, 0}}));
}

}  // namespace
