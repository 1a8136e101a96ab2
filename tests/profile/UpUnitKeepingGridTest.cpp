// The laboratory's improvement of a unit kind: soldiers of the old kind become the new kind and
// keep their places on the rally grid, also once the profile is read again.
#include <array>

#include "ProfileFixture.h"
#include "profile/Training.h"

namespace profile_test {
namespace {

class UpUnitKeepingGridTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Two soldiers of kind 1 (posts 0 and 1), one of kind 11 (post 0) and one of kind 2.
        writeSave(
            "<key>units</key><array>"
            "<dict><key>id</key><string>1</string><key>post_id</key><string>0</string></dict>"
            "<dict><key>id</key><string>1</string><key>post_id</key><string>1</string></dict>"
            "<dict><key>id</key><string>11</string><key>post_id</key><string>0</string></dict>"
            "<dict><key>id</key><string>2</string><key>post_id</key><string>0</string></dict>"
            "</array>");
    }

    static ProfileManager* manager() { return ProfileManager::getInstance(); }
    static std::vector<std::array<int, 4>> grid() {
        std::vector<std::array<int, 4>> cells;
        for (const auto& cell : manager()->getGrid())
            cells.push_back({cell->unitId, cell->postUnitId, cell->x, cell->y});
        return cells;
    }
    // Where each soldier, in the order of the list, stands on the grid: (x, y), or (-1, -1).
    static std::vector<std::pair<int, int>> placesOfTheSoldiers() {
        std::vector<std::pair<int, int>> places;
        for (const auto& unit : manager()->getUnits()) {
            std::pair<int, int> place{-1, -1};
            for (const auto& cell : manager()->getGrid()) {
                if (cell->unitId == unit->id && cell->postUnitId == unit->postId)
                    place = {cell->x, cell->y};
            }
            places.push_back(place);
        }
        return places;
    }
};

TEST_F(UpUnitKeepingGridTest, SoldiersKeepTheirCellsUnderFreshPostIds) {
    manager()->addGridItem(1, 1, 4, 5);
    manager()->addGridItem(11, 0, 6, 7);
    manager()->addGridItem(2, 0, 8, 9);
    manager()->upUnitKeepingGrid(1, 11);

    // The new kind's soldier already holds post 0, so the improved ones take 1 and 2.
    std::vector<std::pair<int, int>> units;
    for (const auto& unit : manager()->getUnits())
        units.push_back({unit->id, unit->postId});
    const std::vector<std::pair<int, int>> expectedUnits = {{11, 1}, {11, 2}, {11, 0}, {2, 0}};
    EXPECT_EQ(units, expectedUnits);
    const std::vector<std::array<int, 4>> expectedGrid = {
        {11, 2, 4, 5}, {11, 0, 6, 7}, {2, 0, 8, 9}};
    EXPECT_EQ(grid(), expectedGrid);

    // Read again, each soldier stands where he stood, under his renumbered post id.
    const auto places = placesOfTheSoldiers();
    ProfileManager::DeleteInstance();
    EXPECT_EQ(placesOfTheSoldiers(), places);
    EXPECT_EQ(grid().size(), 3u);
}

TEST_F(UpUnitKeepingGridTest, QueuedTrainingsAndBuyableKindsFollowTheImprovement) {
    manager()->buyUnit(1, "marine", 0);
    auto job = std::make_unique<Training>();
    job->setUnitId(1);
    manager()->getProfile()->getUnitTrainings().push_back(std::move(job));
    manager()->upUnitKeepingGrid(1, 11);
    EXPECT_EQ(manager()->getProfile()->getUnitTrainings()[0]->getUnitId(), 11);
    EXPECT_EQ(manager()->getCanBuyUnits().back()->unitId, 11);
}

TEST_F(UpUnitKeepingGridTest, TheSameKindChangesNothing) {
    manager()->addGridItem(1, 0, 1, 1);
    manager()->upUnitKeepingGrid(1, 1);
    EXPECT_EQ(manager()->getUnits()[1]->postId, 1);
    EXPECT_EQ(grid(), (std::vector<std::array<int, 4>>{{1, 0, 1, 1}}));
}

}  // namespace
}  // namespace profile_test
