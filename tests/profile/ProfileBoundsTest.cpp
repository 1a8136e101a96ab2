// Balances read from a file at or past an int's bounds stay in range through every operation.
#include <limits>

#include "ProfileFixture.h"

namespace profile_test {
namespace {

// Drives gold, diamonds and experience to the ends of the int range and expects them to stop
// there. Each balance case writes a save file, lets the manager load it, applies one change and
// reads the balance back. It then deletes the manager and reads the file again, so the stored
// number is checked as well as the one in memory. Experience has a test of its own, at a level
// where no further level-up takes any of it away.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The two function pointers take plain functions or lambdas without captures, so a case can work
// on nothing but the manager it is given.
struct BoundCase {
    const char* name;
    const char* stored;  // the balance as the save file writes it
    void (*change)(ProfileManager&);
    int (*read)(const ProfileManager&);
    int expected;
};

int coins(const ProfileManager& manager) {
    return manager.getCoins();
}
int diamonds(const ProfileManager& manager) {
    return manager.getDiamonds();
}

class ProfileBoundsTest : public ProfileFixture, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(ProfileBoundsTest, ABalanceStopsAtTheBoundInsteadOfWrapping) {
    const BoundCase& c = GetParam();
    const std::string stored = c.stored;
    // The same text goes into all three values, so a case need not say which balance it is about
    // until it is read.
    writeSave("<key>user</key><dict><key>coins</key><string>" + stored +
              "</string><key>diamonds</key><string>" + stored + "</string><key>exp</key><string>" +
              stored + "</string></dict>");
    ProfileManager& manager = *ProfileManager::getInstance();
    c.change(manager);
    EXPECT_EQ(c.read(manager), c.expected);
    // The manager must be gone before the file is read: a case that changes nothing has its
    // corrected balance written only when the manager goes.
    ProfileManager::DeleteInstance();
    const auto root = readSave();
    ASSERT_NE(root, nullptr);
    // The reader function doubles as the choice of key: comparing its address with diamonds picks
    // the entry to look up in the file.
    EXPECT_EQ(root->dictionaryValue("user")->stringValue(c.read == diamonds ? "diamonds" : "coins"),
              std::to_string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Balances, ProfileBoundsTest,
    ::testing::Values(
        BoundCase{"CoinsPastTheRangeReadAsTheBound", "99999999999999", [](ProfileManager&) {},
                  coins, kMax},
        BoundCase{"LostBattleNearTheLowestGold", "0",
                  [](ProfileManager& m) {
                      // Leaves the gold 48 above the lowest int, -2147483648, so that taking 1000
                      // more would pass the bound.
                      m.addCoins(-2147483600);
                      m.addCoins(-1000);
                  },
                  coins, kMin},
        BoundCase{"GoldGainedAtTheHighestGold", "2147483647",
                  [](ProfileManager& m) { m.addCoins(kMax); }, coins, kMax},
        BoundCase{"APriceBeyondAnyBalance", "0",
                  [](ProfileManager& m) { m.buyUnit(1, "swordsman", 1e30f); }, coins, kMin},
        BoundCase{"APowerBoughtAtTheLowestGold", "0",
                  [](ProfileManager& m) {
                      // Gold already stands at the lowest int here, so paying any price at all
                      // would wrap without the bound.
                      m.addCoins(kMin);
                      m.buyPower(1, 1, 10.5f);
                  },
                  coins, kMin},
        BoundCase{"DiamondsGainedAtTheHighest", "2147483647",
                  [](ProfileManager& m) { m.addDiamonds(5); }, diamonds, kMax},
        BoundCase{"DiamondsSpentAtTheLowest", "0",
                  [](ProfileManager& m) {
                      m.addDiamonds(kMin);
                      m.addDiamonds(-5);
                  },
                  diamonds, kMin},
        // A save file's negative balance is no balance at all.
        BoundCase{"NegativeGoldReadsAsNone", "-2147483600", [](ProfileManager&) {}, coins, 0},
        BoundCase{"NegativeDiamondsReadAsNone", "-5", [](ProfileManager&) {}, diamonds, 0}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return info.param.name; });

class ExperienceBoundsTest : public ProfileFixture {};

TEST_F(ExperienceBoundsTest, ExperiencePastTheRangeStopsAtTheBound) {
    writeSave(
        "<key>user</key><dict><key>level</key><string>9</string><key>exp</key>"
        "<string>2147483000</string></dict>");
    ProfileManager& manager = *ProfileManager::getInstance();
    // Level 9 is past the end of the test experience table, so the gain is not spent on levels.
    // Only 647 were left up to the highest int.
    manager.addExp(kMax);
    EXPECT_EQ(manager.getProfile()->getExp(), kMax);
    // Two steps are needed: the highest int plus the lowest is -1, and only the second addition
    // goes past the lower bound.
    manager.addExp(kMin);
    manager.addExp(kMin);
    EXPECT_EQ(manager.getProfile()->getExp(), kMin);
}

}  // namespace
}  // namespace profile_test
