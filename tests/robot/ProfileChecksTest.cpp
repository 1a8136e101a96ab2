// The rules of the player's progress on small save files: balances, soldiers' post ids and grid
// cells, and a profile read back after a restart.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Plist.h"
#include "robot/ProfileChecks.h"

namespace {

// A save file's text with `user`, `units` and `grid` as the given plist fragments.
ProfileSnapshot save(const std::string& user, const std::string& units, const std::string& grid) {
    // Each fragment goes inside its own container, so an empty string gives an empty dictionary or
    // array and a case can leave out what it does not test.
    const std::string text = "<plist version=\"1.0\"><dict><key>user</key><dict>" + user +
                             "</dict><key>units</key><array>" + units +
                             "</array><key>grid</key><array>" + grid + "</array></dict></plist>";
    return ProfileSnapshot::from(engine::plist::parse(text, "test save"));
}

std::string soldier(int kind, int post) {
    return "<dict><key>id</key><string>" + std::to_string(kind) +
           "</string><key>post_id</key><string>" + std::to_string(post) + "</string></dict>";
}

// A cell names its soldier by the pair of kind and post id, not by a place in the list: cell(4, 1,
// 1, 0) puts soldier(4, 1) at x 1, y 0.
std::string cell(int kind, int post, int x, int y) {
    return "<dict><key>unit_id</key><string>" + std::to_string(kind) +
           "</string><key>post_unit_id</key><string>" + std::to_string(post) +
           "</string><key>x</key><string>" + std::to_string(x) + "</string><key>y</key><string>" +
           std::to_string(y) + "</string></dict>";
}

// Balances that break no rule, for the cases about soldiers and the grid, where a second fault
// would fail the count of one.
const std::string kBalances =
    "<key>coins</key><string>100</string><key>diamonds</key><string>3</string>"
    "<key>exp</key><string>20</string>";

// The snapshot is parsed when the case is made. The test reads the first character of broken, so
// "no fault" has to be an empty string and never a null pointer.
struct Case {
    const char* name;
    ProfileSnapshot profile;
    const char* broken;  // empty when every rule holds
};

// Its name, in ctest's line.
inline void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ProfileChecksTest : public ::testing::TestWithParam<Case> {};

TEST_P(ProfileChecksTest, FindsTheRuleThatBreaks) {
    const Case& c = GetParam();
    Faults faults;
    add(faults, ProfileChecks::balances(c.profile));
    add(faults, ProfileChecks::soldiers(c.profile));
    if (*c.broken == '\0') {
        // The message after << is evaluated only when the expectation fails, that is when faults
        // has an element, so front() is not called on an empty list.
        EXPECT_TRUE(faults.empty()) << faults.front().detail;
        return;
    }
    // Exactly one fault is wanted: a save with one thing wrong must not set off a second rule as
    // well.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults.front().invariant, c.broken) << faults.front().detail;
}

// Some results are less obvious. A soldier without a cell is no fault, as in NegativeGold. One
// soldier on cells (0, 0) and (1, 0) breaks the post id rule, since the cells differ but both name
// kind 4, post 0. The entry for kind 4, post 2 fails because post 0 is the one owned.
INSTANTIATE_TEST_SUITE_P(
    Saves, ProfileChecksTest,
    ::testing::Values(
        Case{"TwoSoldiersOnTheGrid",
             save(kBalances, soldier(4, 0) + soldier(4, 1), cell(4, 0, 0, 0) + cell(4, 1, 1, 0)),
             ""},
        Case{"NegativeGold", save("<key>coins</key><string>-5</string>", soldier(4, 0), ""),
             "gold never negative"},
        Case{"DiamondsWrappedRound",
             save("<key>diamonds</key><string>-2147483648</string>", "", ""),
             "diamonds never negative"},
        Case{"TwoSoldiersOfAKindWithOnePostId", save(kBalances, soldier(4, 1) + soldier(4, 1), ""),
             "no two soldiers share a post id"},
        Case{"TwoSoldiersOnOneCell",
             save(kBalances, soldier(4, 0) + soldier(5, 0), cell(4, 0, 1, 1) + cell(5, 0, 1, 1)),
             "no two soldiers share a grid cell"},
        Case{"OneSoldierOnTwoCells",
             save(kBalances, soldier(4, 0), cell(4, 0, 0, 0) + cell(4, 0, 1, 0)),
             "no two soldiers share a post id"},
        Case{"AGridEntryForNoSoldier", save(kBalances, soldier(4, 0), cell(4, 2, 0, 0)),
             "the grid holds only soldiers owned"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(ProfileReadBack, TheSameProfilePassesAndADifferentOneIsNamedByItsLine) {
    const ProfileSnapshot held = save(kBalances, soldier(4, 0) + soldier(4, 1), cell(4, 1, 0, 0));
    EXPECT_FALSE(ProfileChecks::readBack(
        held, save(kBalances, soldier(4, 0) + soldier(4, 1), cell(4, 1, 0, 0))));
    // The soldiers and the occupied cell (0, 0) are the same as before; what differs is who stands
    // there, post 0 in place of post 1. That alone must count as another profile.
    const std::optional<Fault> fault = ProfileChecks::readBack(
        held, save(kBalances, soldier(4, 0) + soldier(4, 1), cell(4, 0, 0, 0)));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->invariant, "a restart reads back the profile held before it");
    // The detail quotes the line held first and the line read back after it, so the 1 has to come
    // just before "read back", and the 0 is looked for separately.
    EXPECT_NE(fault->detail.find("<string>1</string>\", read back"), std::string::npos)
        << fault->detail;
    EXPECT_NE(fault->detail.find("<string>0</string>"), std::string::npos) << fault->detail;
}

TEST(ProfileReadBack, PostIdsNumberedAfreshWithTheGridFollowingAreTheSameProfile) {
    // Survivors of a battle in which the first marine fell: post ids 1 and 2, one on the grid.
    const ProfileSnapshot held = save(kBalances, soldier(4, 1) + soldier(4, 2), cell(4, 2, 1, 0));
    // Posts 1 and 2 come back as 0 and 1, and the cell that named post 2 now names post 1. It is
    // still the second soldier at (1, 0), so nothing has changed for the player.
    EXPECT_FALSE(ProfileChecks::readBack(
        held, save(kBalances, soldier(4, 0) + soldier(4, 1), cell(4, 1, 1, 0))));
    // The same new numbering with an empty grid: renumbering is accepted, but it does not excuse a
    // soldier who lost his cell.
    const std::optional<Fault> dropped =
        ProfileChecks::readBack(held, save(kBalances, soldier(4, 0) + soldier(4, 1), ""));
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->invariant, "a restart reads back the profile held before it");
}

}  // namespace
