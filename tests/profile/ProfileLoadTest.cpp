// Reading the save file: sections, defaults and the repairs made on load.
#include "ProfileFixture.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/Training.h"

namespace profile_test {
namespace {

using ProfileLoad = ProfileFixture;

// Wraps pairs made by kv into one dictionary of an array section. entry(kv("id", "2")) gives one
// soldier of kind 2 whose other values are left to the loader.
std::string entry(std::string_view pairs) {
    return "<dict>" + std::string(pairs) + "</dict>";
}

// Writes each value as a string, numbers included, as the save files of these tests do. Nothing is
// escaped, so neither part may hold markup characters.
std::string kv(std::string_view key, std::string_view value) {
    return "<key>" + std::string(key) + "</key><string>" + std::string(value) + "</string>";
}

// A grid entry as (kind, post id, x, y).
std::vector<std::vector<int>> cells(const Profile& profile) {
    std::vector<std::vector<int>> found;
    // getGrid cannot be called on a const Profile, hence the cast; the loop only reads the cells.
    for (const auto& cell : const_cast<Profile&>(profile).getGrid())
        found.push_back({cell->unitId, cell->postUnitId, cell->x, cell->y});
    return found;
}

// Lists post ids in the order the units are stored. Ids are counted for each kind separately, so
// the same number may occur once per kind.
std::vector<int> posts(const Profile& profile) {
    std::vector<int> found;
    for (const auto& unit : profile.getUnits())
        found.push_back(unit->postId);
    return found;
}

TEST_F(ProfileLoad, RenumbersPostIdsAndTheGridEntriesGoWithTheirSoldiers) {
    // The grid names the soldier of post 2 before that of post 1, so an entry matched by its
    // position in the list instead of by its saved id would end on the wrong square.
    writeSave("<key>units</key><array>" + entry(kv("id", "4") + kv("post_id", "1")) +
              entry(kv("id", "4") + kv("post_id", "2")) +
              entry(kv("id", "1") + kv("post_id", "7") + kv("count", "3")) +
              "</array><key>grid</key><array>" +
              entry(kv("unit_id", "4") + kv("post_unit_id", "2") + kv("x", "1") + kv("y", "1")) +
              entry(kv("unit_id", "4") + kv("post_unit_id", "1") + kv("x", "2") + kv("y", "3")) +
              entry(kv("unit_id", "1") + kv("post_unit_id", "0") + kv("x", "0") + kv("y", "0")) +
              entry(kv("unit_id", "2") + kv("post_unit_id", "0") + kv("x", "5") + kv("y", "5")) +
              "</array>");
    // The constructor reads the save file, so the file has to be written before this line.
    Profile profile;

    // Numbering restarts at 0 for each kind: posts 1 and 2 of kind 4 become 0 and 1, and post 7 of
    // kind 1 becomes 0.
    EXPECT_EQ(posts(profile), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(profile.getUnits()[2]->count, 3);
    // The soldier saved as post 2 is now post 1 and keeps his place, the one saved as 1 is 0;
    // entries naming no soldier owned (kind 1 post 0, kind 2) are dropped.
    EXPECT_EQ(cells(profile), (std::vector<std::vector<int>>{{4, 1, 1, 1}, {4, 0, 2, 3}}));
}

TEST_F(ProfileLoad, SurvivorsOfALossKeepTheirPlacesOnTheGrid) {
    // Three marines were placed; the first fell in battle, and the save holds the other two.
    writeSave("<key>units</key><array>" + entry(kv("id", "1") + kv("post_id", "1")) +
              entry(kv("id", "1") + kv("post_id", "2")) + "</array><key>grid</key><array>" +
              entry(kv("unit_id", "1") + kv("post_unit_id", "1") + kv("x", "1") + kv("y", "0")) +
              entry(kv("unit_id", "1") + kv("post_unit_id", "2") + kv("x", "0") + kv("y", "1")) +
              "</array>");
    Profile profile;
    EXPECT_EQ(posts(profile), (std::vector<int>{0, 1}));
    // Both grid entries move down by one with their soldiers, 1 to 0 and 2 to 1, while x and y
    // stay as saved. Without this the first soldier would lose his place and the second would be
    // shown on it.
    EXPECT_EQ(cells(profile), (std::vector<std::vector<int>>{{1, 0, 1, 0}, {1, 1, 0, 1}}));
}

TEST_F(ProfileLoad, SoldiersThatShareAPostIdInAnOldSaveAreToldApartAndTakeOnePlaceEach) {
    // Written by the old rule: a marine trained after a loss took the count of marines as his id.
    writeSave("<key>units</key><array>" + entry(kv("id", "1") + kv("post_id", "0")) +
              entry(kv("id", "1") + kv("post_id", "2")) +
              entry(kv("id", "1") + kv("post_id", "2")) + "</array><key>grid</key><array>" +
              entry(kv("unit_id", "1") + kv("post_unit_id", "2") + kv("x", "0") + kv("y", "0")) +
              entry(kv("unit_id", "1") + kv("post_unit_id", "2") + kv("x", "1") + kv("y", "0")) +
              entry(kv("unit_id", "1") + kv("post_unit_id", "2") + kv("x", "1") + kv("y", "1")) +
              "</array>");
    Profile profile;
    // The saved ids 0, 2, 2 become 0, 1, 2 by their order in the file.
    EXPECT_EQ(posts(profile), (std::vector<int>{0, 1, 2}));
    // Each grid entry takes the next soldier who shared its id: the first entry goes to new post
    // 1, the second to new post 2. The soldier saved as 0 had no entry and stays off the grid.
    EXPECT_EQ(cells(profile), (std::vector<std::vector<int>>{{1, 1, 0, 0}, {1, 2, 1, 0}}))
        << "two soldiers, two places; a third entry for them names no one left";
}

TEST_F(ProfileLoad, OpensGroupOneWhenNoGroupIsOpened) {
    // A missing section and an empty one must both give group 1, while a section with entries is
    // taken as it is, without group 1 being added.
    const struct {
        const char* section;
        std::vector<int> groups;
    } cases[] = {
        {"", {1}},
        {"<key>opened_levels_group</key><array/>", {1}},
        {"<key>opened_levels_group</key><array><dict><key>id</key><string>3</string></dict>"
         "<dict><key>id</key><string>5</string></dict></array>",
         {3, 5}},
    };
    for (const auto& c : cases) {
        // Each pass overwrites the save file and builds a new Profile, so nothing carries over
        // from the case before.
        writeSave(c.section);
        Profile profile;
        std::vector<int> groups;
        for (const auto& group : profile.getOpenedLevelGroups())
            groups.push_back(group->id);
        EXPECT_EQ(groups, c.groups) << c.section;
    }
}

TEST_F(ProfileLoad, ReadsUserValuesAndTheirRepairs) {
    // With a user section, a level_notified that is missing or 0 reads as 2, and 1 is kept. A
    // startTime that is missing or empty reads as the clock's 5000.
    const struct {
        const char* user;
        int levelNotified;
        int64_t mineStart;
    } cases[] = {
        {"", 2, 5000},
        {"<key>level_notified</key><string>0</string>", 2, 5000},
        {"<key>level_notified</key><string>1</string>", 1, 5000},
        {"<key>level_notified</key><string>2</string><key>startTime</key><string/>", 2, 5000},
        {"<key>startTime</key><string>1234</string>", 2, 1234},
    };
    for (const auto& c : cases) {
        // The coins are in every case, so the user section is never empty and the repairs can be
        // seen to leave a good value alone.
        writeSave("<key>user</key><dict><key>coins</key><string>70</string>" + std::string(c.user) +
                  "</dict>");
        Profile profile;
        EXPECT_EQ(profile.getLevelNotified(), c.levelNotified) << c.user;
        EXPECT_EQ(profile.getMineStartTime(), c.mineStart) << c.user;
        EXPECT_EQ(profile.getCoins(), 70);
    }
}

TEST_F(ProfileLoad, FileWithoutUserKeepsDefaultsAndLoadsTheRest) {
    // Without a user section the repair of level_notified does not take place: it stays 1, where
    // an empty value inside the section would read as 2.
    writeSave("<key>units</key><array>" + entry(kv("id", "2")) + "</array>");
    Profile profile;

    EXPECT_EQ(profile.getLevel(), 1);
    EXPECT_EQ(profile.getLevelNotified(), 1);
    EXPECT_EQ(profile.getCoins(), 0);
    EXPECT_EQ(profile.getMineStartTime(), 5000);
    // -1 stands for a building the profile has no id for.
    EXPECT_EQ(profile.getBuildId(MapBuildConfig::BARRACKS), -1);
    EXPECT_EQ(profile.getUnits().size(), 1u);
    // The experience table comes from the test catalogue and not from the save, so it is there
    // whatever the file lacks.
    EXPECT_EQ(profile.getExperiences().size(), 3u);
}

TEST_F(ProfileLoad, BuildIdsComeFromTheirKeysAndKindZeroHasNone) {
    // The five ids all differ and are written in another order than they are read, so two swapped
    // keys would show.
    writeSave("<key>user</key><dict>" + kv("barrack_id", "3") + kv("rally_id", "2") +
              kv("mine_id", "4") + kv("shop_id", "5") + kv("lab_id", "6") + "</dict>");
    Profile profile;

    EXPECT_EQ(profile.getBuildId(MapBuildConfig::BARRACKS), 3);
    EXPECT_EQ(profile.getBuildId(MapBuildConfig::RALLY), 2);
    EXPECT_EQ(profile.getBuildId(MapBuildConfig::MINE), 4);
    EXPECT_EQ(profile.getBuildId(MapBuildConfig::SHOP), 5);
    EXPECT_EQ(profile.getBuildId(MapBuildConfig::LAB), 6);
    // Kinds 0 and 4 name no building. Asking for one gives -1, and raising one returns false and
    // stores nothing, as the last two lines check.
    EXPECT_EQ(profile.getBuildId(0), -1);
    EXPECT_EQ(profile.getBuildId(4), -1);
    EXPECT_TRUE(profile.upBuildId(MapBuildConfig::MINE));
    EXPECT_EQ(profile.getBuildId(MapBuildConfig::MINE), 5);
    EXPECT_FALSE(profile.upBuildId(4));
    EXPECT_EQ(profile.getBuildId(4), -1);
}

TEST_F(ProfileLoad, TrainingsGoToTheirListByTypeInFileOrder) {
    // Builds a training that differs from the others only in id, type and unit; the remaining
    // values are shared and are checked once.
    auto job = [](const char* id, const char* type, const char* unit) {
        return entry(kv("id", id) + kv("type", type) + kv("unit_id", unit) + kv("delay", "59.9") +
                     kv("start_time", "1700000123") + kv("coins", "15") + kv("build_type", "1") +
                     kv("build_id", "9"));
    };
    // Units and buildings alternate in the file, so each list must pick out its own and keep the
    // order. Both lists hold an id 1, which shows that an id is not unique across them.
    writeSave("<key>trainings</key><array>" + job("1", "0", "4") + job("1", "1", "0") +
              job("2", "0", "2") + job("2", "7", "0") + "</array>");
    Profile profile;

    ASSERT_EQ(profile.getUnitTrainings().size(), 2u);
    ASSERT_EQ(profile.getBuildTrainings().size(), 2u);
    const Training& first = *profile.getUnitTrainings()[0];
    EXPECT_EQ(first.getUnitId(), 4);
    EXPECT_EQ(first.getTrainingType(), Training::UNIT);
    // The fraction of the delay survives loading; reading it as a whole number would give 59.
    EXPECT_FLOAT_EQ(first.getDelay(), 59.9f);
    EXPECT_EQ(first.getStart(), 1700000123);
    EXPECT_EQ(first.getCoins(), 15);
    EXPECT_EQ(first.getBuildId(), 9);
    EXPECT_EQ(profile.getUnitTrainings()[1]->getUnitId(), 2);
    EXPECT_EQ(profile.getBuildTrainings()[1]->getId(), 2);
    // The last job was saved with type 7. A type other than the unit's goes to the building list
    // and reads back as BUILD.
    EXPECT_EQ(profile.getBuildTrainings()[1]->getTrainingType(), Training::BUILD);
}

TEST_F(ProfileLoad, NoSaveFileReadsTheShippedCopy) {
    // No save is written in this test, so the loader falls back to the copy in the added resource
    // folder.
    useResources({kData + "/catalogue", kData + "/shipped"});
    Profile profile;

    EXPECT_EQ(profile.getCoins(), 500);
    EXPECT_EQ(profile.getMineStartTime(), 1000);
    EXPECT_EQ(profile.getCanBuyUnits().size(), 1u);
}

TEST_F(ProfileLoad, NoFileAtAllGivesTheDefaults) {
    Profile profile;

    EXPECT_EQ(profile.getLevel(), 1);
    EXPECT_EQ(profile.getLevelNotified(), 1);
    EXPECT_EQ(profile.getMineStartTime(), 5000);
    // With no file to read, no group is opened at all; group 1 is added only when a file was read
    // that lists none.
    EXPECT_TRUE(profile.getOpenedLevelGroups().empty());
    EXPECT_TRUE(profile.getUnits().empty());
    EXPECT_EQ(profile.getBuildId(MapBuildConfig::BARRACKS), -1);
}

}  // namespace
}  // namespace profile_test
