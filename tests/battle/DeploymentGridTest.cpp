// The deployment grid: icons on their cells, drops on the nearest cell, swaps, write-back.
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/Army.h"
#include "battle/DeploymentGrid.h"

using battletest::dict;

namespace {

// The world and the views are declared before the army because members are destroyed in reverse
// order: the army was given both and has to go first.
class DeploymentGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RefPtr<engine::Array> units(engine::Array::create());
        // The first two places exist in a 3 x 3 grid, while column 5, row 5 lies outside it and
        // supplies the stray unit.
        for (const auto& [column, row] : {std::pair{0, 0}, {1, 0}, {5, 5}}) {
            units->add(dict({{"position_x", column},
                             {"position_y", row},
                             {"unit", battletest::unitDict("melee")}}));
        }
        army_ = std::make_unique<Army>(new ArmyConfig(dict({{"units", units}}).get()), &world_,
                                       views_, BattleField::ofMap(960, 540));
    }
    UnitController* unit(int i) const { return army_->getUnits()[i].get(); }

    b2World world_{b2Vec2{0, 0}};
    HeadlessViewFactory views_;
    std::unique_ptr<Army> army_;
};

}  // namespace

TEST_F(DeploymentGridTest, CellsRunFromTheArmysOwnSideAndDownFromTheTop) {
    const DeploymentGrid user(3, 2, {60, 50}, DeploymentGrid::USER);
    const DeploymentGrid enemy(3, 2, {60, 50}, DeploymentGrid::ENEMY);
    EXPECT_EQ(user.getSize(), engine::Size(180, 100));
    // Cell positions are centres and y grows upwards, so row 0 is the highest: 100 - 25 = 75. Cell
    // 5 is column 2, row 1, which gives 2 * 60 + 30 = 150 and 100 - 50 - 25 = 25. The enemy's
    // columns are mirrored, so its cell 0 lies at 180 - 30 = 150.
    EXPECT_EQ(user.getCellPosition(0), engine::Vec2(30, 75));
    EXPECT_EQ(user.getCellPosition(5), engine::Vec2(150, 25));
    EXPECT_EQ(enemy.getCellPosition(0), engine::Vec2(150, 75));
}

TEST_F(DeploymentGridTest, IconsTakeTheirCellsAndAStrayOneTheFirstFreeCell) {
    DeploymentGrid grid(3, 3, {60, 60}, DeploymentGrid::USER);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(grid.addUnit(unit(i)), i);
    }
    EXPECT_EQ(grid.getIconCell(0), 0);
    EXPECT_EQ(grid.getIconCell(1), 1);
    // Column 5, row 5 has no cell here. Cells 0 and 1 are already taken, which makes 2 the first
    // free one.
    EXPECT_EQ(grid.getIconCell(2), 2);
    EXPECT_TRUE(grid.isCellShownOccupied(2));
    EXPECT_FALSE(grid.isCellShownOccupied(3));
}

TEST_F(DeploymentGridTest, DroppingOnItsOwnCellLeavesTheIconThere) {
    DeploymentGrid grid(3, 3, {60, 60}, DeploymentGrid::USER);
    grid.addUnit(unit(0));
    grid.pickUp(0);
    EXPECT_FALSE(grid.isCellShownOccupied(0));
    // The offset stays within the half cell of 30 points, so the nearest cell is still 0, which
    // pickUp has just shown as empty.
    grid.setToBucket(grid.nearestCell(grid.getCellPosition(0) + engine::Vec2{10, -12}), 0);
    EXPECT_EQ(grid.getIconCell(0), 0);
    EXPECT_TRUE(grid.isCellShownOccupied(0));
}

TEST_F(DeploymentGridTest, DroppingOnAnOccupiedCellSwapsAndTheStartWritesTheCellsBack) {
    DeploymentGrid grid(3, 3, {60, 60}, DeploymentGrid::USER);
    grid.addUnit(unit(0));
    grid.addUnit(unit(1));
    grid.pickUp(0);
    // The dropped icon takes cell 1, and the icon found there moves to cell 0, where the dragged
    // one came from.
    grid.setToBucket(grid.nearestCell(grid.getCellPosition(1)), 0);
    EXPECT_EQ(grid.getIconCell(0), 1);
    EXPECT_EQ(grid.getIconCell(1), 0);
    EXPECT_TRUE(grid.isCellShownOccupied(0) && grid.isCellShownOccupied(1));

    grid.pickUp(1);
    // Cells are numbered row by row, so 8 = 2 * 3 + 2 is column 2, row 2. This cell was free, so
    // nothing is swapped and cell 0 stays empty.
    grid.setToBucket(8, 1);
    grid.writeBack();
    EXPECT_EQ(unit(0)->getRelationPositionX(), 1);
    EXPECT_EQ(unit(1)->getRelationPositionX(), 2);
    EXPECT_EQ(unit(1)->getRelationPositionY(), 2);
    EXPECT_FALSE(grid.isCellShownOccupied(0));
}

TEST_F(DeploymentGridTest, AFullGridTakesNoMoreIcons) {
    DeploymentGrid grid(1, 1, {60, 60}, DeploymentGrid::USER);
    EXPECT_EQ(grid.addUnit(unit(0)), 0);
    EXPECT_EQ(grid.addUnit(unit(1)), -1);
}

TEST_F(DeploymentGridTest, PositionsAndSidesFromAFileAreBoundedByTheGrid) {
    DeploymentGrid full(1, 1, {60, 60}, DeploymentGrid::USER);
    full.addUnit(unit(0));
    // These are the largest and smallest int; the smallest is written as a subtraction because
    // 2147483648 does not fit an int literal. The unit is refused for want of a cell, yet its
    // position must still be brought into the grid, where only 0 is possible.
    unit(1)->setRelationPositionX(2147483647);
    unit(1)->setRelationPositionY(-2147483647 - 1);
    EXPECT_EQ(full.addUnit(unit(1)), -1);
    EXPECT_EQ(unit(1)->getRelationPositionX(), 0);
    EXPECT_EQ(unit(1)->getRelationPositionY(), 0);

    // Multiplying these sides would overflow an int, so each is cut to kMaxSide before it can
    // serve as a cell count.
    const DeploymentGrid huge(2147483647, 2147483647, {1, 1}, DeploymentGrid::ENEMY);
    EXPECT_EQ(huge.getColumns(), DeploymentGrid::kMaxSide);
    EXPECT_EQ(huge.getRows(), DeploymentGrid::kMaxSide);
}
