/*
 * Tests the condition texts of the catalogue, such as "level:5,mine_level:2", from parsing to what
 * the player reads. Condition::parse() turns a text into one simple condition, a complex one made
 * of parts, or null. The tests then ask the result whether a profile meets it, which needs are
 * unmet, and what its error text is. Those last two take their words from the LocalisedStrings
 * source, which the tests replace with small maps and must clear again because it is shared by the
 * process.
 */
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/CatalogueTestSupport.h"
#include "catalogue/ComplexCondition.h"
#include "catalogue/LocalisedStrings.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/SimpleConditions.h"
#include "profile/Profile.h"

namespace {

using catalogue_testing::CatalogueTest;

// One text with the exact class it must parse to.
struct ParseCase {
    const char* text;
    const std::type_info* kind;  // null when the text gives no condition
    int number;                  // n of a simple kind, or the number of parts of a complex one
};

class ConditionParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConditionParse, GivesTheKindAndNumberOfTheText) {
    const ParseCase& c = GetParam();
    const std::unique_ptr<Condition> condition = Condition::parse(c.text);
    // Here null is the expected result, so the test ends before anything is dereferenced.
    if (!c.kind) {
        EXPECT_EQ(condition, nullptr);
        return;
    }
    ASSERT_NE(condition, nullptr);
    // On a reference to a polymorphic class typeid gives the type of the object itself. The kind
    // must therefore match exactly; a class derived from it would not pass.
    const Condition& parsed = *condition;
    ASSERT_EQ(typeid(parsed), *c.kind);
    if (const auto* complex = dynamic_cast<const ComplexCondition*>(&parsed)) {
        EXPECT_EQ(complex->getConditions().size(), static_cast<std::size_t>(c.number));
    } else {
        // The reference form of dynamic_cast throws std::bad_cast when the object is not a
        // SimpleCondition, so a wrong class cannot go unnoticed here.
        EXPECT_EQ(dynamic_cast<const SimpleCondition&>(parsed).getNumber(), c.number);
    }
}

// Kind names are matched with their case, so "Level:2" gives nothing. The minus in "level:-3" is
// not a digit and ends the number at once, leaving 0. A number too large for an int is held at
// 2147483647 instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ConditionParse,
    ::testing::Values(ParseCase{"", nullptr, 0}, ParseCase{"level:5", &typeid(LevelCondition), 5},
                      ParseCase{"game_level:12", &typeid(GameLevelCondition), 12},
                      ParseCase{"mine_level:2", &typeid(MineLevelCondition), 2},
                      ParseCase{"barracks_level:4", &typeid(BarrackLevelCondition), 4},
                      ParseCase{"unit_id:7", &typeid(UnitIdCondition), 7},
                      ParseCase{"power_id:3", &typeid(PowerIdCondition), 3},
                      ParseCase{"rally_level:2", &typeid(RallyLevelCondition), 2},
                      ParseCase{"lab_level:6", &typeid(LabLevelCondition), 6},
                      ParseCase{"shop_level:1", &typeid(ShopLevelCondition), 1},
                      ParseCase{"game_level_group:3", &typeid(GameLevelGroupCondition), 3},
                      // Two items give a complex condition; so does one item and a comma.
                      ParseCase{"level:5,mine_level:2", &typeid(ComplexCondition), 2},
                      ParseCase{"level:3,", &typeid(ComplexCondition), 1},
                      // Unknown kinds give nothing alone and are left out of a list.
                      ParseCase{"castle:2", nullptr, 0},
                      ParseCase{"castle:2,level:1", &typeid(ComplexCondition), 1},
                      ParseCase{"Level:2", nullptr, 0},
                      // n is the leading digits of the text after the last colon, else 0.
                      ParseCase{"level", &typeid(LevelCondition), 0},
                      ParseCase{"level:", &typeid(LevelCondition), 0},
                      ParseCase{"level:12abc", &typeid(LevelCondition), 12},
                      ParseCase{"level:-3", &typeid(LevelCondition), 0},
                      ParseCase{"level:1:8", &typeid(LevelCondition), 8},
                      ParseCase{"level:99999999999", &typeid(LevelCondition), 2147483647}));

// A profile with no save file: level 1, no buildings, empty lists until the test fills them.
class ConditionAccept : public CatalogueTest {
protected:
    // The base set-up runs first, since it moves the writable folder to an empty one before the
    // profile is made. The profile then gets level 5, barracks 3, rally 2, lab 1, shop 4, and no
    // mine.
    void SetUp() override {
        CatalogueTest::SetUp();
        profile_ = std::make_unique<Profile>();
        profile_->setLevel(5);
        profile_->setBuildId(MapBuildConfig::BARRACKS, 3);
        profile_->setBuildId(MapBuildConfig::RALLY, 2);
        profile_->setBuildId(MapBuildConfig::LAB, 1);
        profile_->setBuildId(MapBuildConfig::SHOP, 4);
        // The lists own their records through unique_ptr. These four give the cases below stage 7,
        // unit 3, power 2 and level group 2 to find.
        profile_->getLevels().push_back(
            std::make_unique<Profile::ProfileLevel>(Profile::ProfileLevel{7, 2}));
        profile_->getCanBuyUnits().push_back(
            std::make_unique<Profile::ProfileCanBuy>(Profile::ProfileCanBuy{3, "marine"}));
        profile_->getPowers().push_back(
            std::make_unique<Profile::ProfilePower>(Profile::ProfilePower{2, 1, 2}));
        profile_->getOpenedLevelGroups().push_back(
            std::make_unique<Profile::ProfileLevelGroup>(Profile::ProfileLevelGroup{2}));
    }
    // Undoes the set-up in reverse: the profile goes while the temporary folders are still in
    // force.
    void TearDown() override {
        profile_.reset();
        CatalogueTest::TearDown();
    }

    // A text that does not parse is reported as a failure and counts as not accepted, so one bad
    // case does not stop the others.
    bool accepts(const std::string& text) const {
        const std::unique_ptr<Condition> condition = Condition::parse(text);
        EXPECT_NE(condition, nullptr) << text;
        return condition && condition->accept(profile_.get());
    }

    std::unique_ptr<Profile> profile_;
};

TEST_F(ConditionAccept, TestsEachKindAgainstTheProfile) {
    // Building kinds ask for at least the number: shop level 4 meets "shop_level:3". The absent
    // mine's -1 is below even 0, so "mine_level:0" fails. A level group must itself be in the
    // profile's list: group 2 is open, yet "game_level_group:1" fails. In a list every part must
    // hold, so "level:6,shop_level:3" fails at level 5 although the shop part is met.
    const std::map<std::string, bool> cases = {
        {"level:5", true},
        {"level:6", false},
        {"barracks_level:3", true},
        {"barracks_level:4", false},
        // The profile has no mine: its build id is -1.
        {"mine_level:1", false},
        {"mine_level:0", false},
        {"rally_level:2", true},
        {"lab_level:2", false},
        {"shop_level:4", true},
        {"shop_level:5", false},
        {"game_level:7", true},
        {"game_level:8", false},
        {"unit_id:3", true},
        {"unit_id:4", false},
        {"power_id:2", true},
        {"power_id:3", false},
        {"game_level_group:2", true},
        {"game_level_group:1", false},
        {"level:5,shop_level:3", true},
        {"level:5,mine_level:2", false},
        {"level:6,shop_level:3", false},
        // A list with no known item holds nothing to fail.
        {",", true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(accepts(text), expected) << text;
}

// A text cannot ask for less than 0, so it is the missing profile that makes these fail, not the
// number.
TEST_F(ConditionAccept, NoProfileSatisfiesNoSimpleKind) {
    EXPECT_FALSE(Condition::parse("level:0")->accept(nullptr));
    EXPECT_FALSE(Condition::parse("shop_level:0")->accept(nullptr));
}

// What a locked gate still needs: a line for each unmet part, with its number, in text order.
TEST_F(ConditionAccept, NamesEveryUnmetPartWithItsNumber) {
    // Stands in for the game's strings. A key outside the map gives an empty text, and {1} marks
    // where the condition puts its number.
    LocalisedStrings::setSource([](const char* key) -> std::string {
        const std::map<std::string, std::string> strings = {
            {"need_level", "Requires level {1}"},
            {"need_mine_level", "Requires gold mine level {1}"},
            {"need_stage", "Requires stage {1} won"},
            {"need_shop_level", "Requires shop level {1}"}};
        const auto found = strings.find(key);
        return found == strings.end() ? std::string() : found->second;
    });
    // Met parts add no line: with shop level 4 and stage 7 won, "game_level:8,shop_level:4" names
    // only the stage. A condition that is met in full gives an empty list.
    const std::map<std::string, std::vector<std::string>> cases = {
        {"level:5", {}},
        {"level:9", {"Requires level 9"}},
        {"level:9,mine_level:2", {"Requires level 9", "Requires gold mine level 2"}},
        {"level:5,mine_level:2", {"Requires gold mine level 2"}},
        {"game_level:8,shop_level:4", {"Requires stage 8 won"}},
    };
    for (const auto& [text, needs] : cases)
        EXPECT_EQ(Condition::parse(text)->getUnmetNeeds(profile_.get()), needs) << text;
    LocalisedStrings::setSource({});
}

// Needs no catalogue files or profile, only strings, so it does not build on CatalogueTest and
// must clear the source itself.
class ConditionErrorText : public ::testing::Test {
protected:
    void SetUp() override {
        LocalisedStrings::setSource([](const char* key) -> std::string {
            const std::map<std::string, std::string> strings = {
                {"condition_level_error", "Your level is too low"},
                {"condition_barracks_error", "Barracks level needed: "}};
            const auto found = strings.find(key);
            return found == strings.end() ? std::string() : found->second;
        });
    }
    void TearDown() override { LocalisedStrings::setSource({}); }
};

// The barracks condition adds its number to its text, while the level condition shows the text
// alone. The source has no string for the mine, so a condition that starts with a mine part gives
// an empty text and does not move on to the next part.
TEST_F(ConditionErrorText, ComesFromTheLocalisedStringsOfTheFirstPart) {
    const std::map<std::string, std::string> cases = {
        {"level:5", "Your level is too low"},
        {"barracks_level:4", "Barracks level needed: 4"},
        {"mine_level:2", ""},
        // A complex condition shows its first part's text, whichever part failed.
        {"level:5,mine_level:2", "Your level is too low"},
        {"mine_level:2,barracks_level:3", ""},
        {"barracks_level:2,level:9", "Barracks level needed: 2"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Condition::parse(text)->getErrorString(), expected) << text;
    }
}

// Sets no source and relies on the other tests having cleared theirs. The barracks number is added
// even to an empty string, so "4" is left.
TEST(ConditionErrorTextWithoutStrings, IsEmptyButKeepsTheNumber) {
    EXPECT_EQ(Condition::parse("level:3")->getErrorString(), "");
    EXPECT_EQ(Condition::parse("barracks_level:4")->getErrorString(), "4");
}

}  // namespace
