// One table of rules for both readers of a save file: what the import refuses, naming the key,
// the value and the reason, the start-up loader reads capped or left out, with a log line, so
// that the player plays on with no negative balance, no level outside the catalogue and no value
// of the wrong type; and what the loader then saves, the import accepts.
#include "GoodSave.h"
#include "ProfileFixture.h"
#include "app/SaveCommands.h"
#include "catalogue/PowersManager.h"
#include "profile/Profile.h"
#include "profile/SaveFileCheck.h"
#include "profile/SaveFileRules.h"

namespace profile_test {
namespace {

// The good save with one text replaced; what the import says of it, which the loader's log line
// repeats; and what the loader made of it.
struct Breach {
    const char* name;
    const char* replace;
    const char* with;
    // The beginning of the import's message, not always the whole of it: the limit at the end of a
    // range may be left off when it depends on the catalogue.
    const char* says;
    // A plain function pointer, so the lambdas in the table can capture nothing. They get the
    // profile and the known ids as arguments, the ids for expected values that come from the
    // catalogue.
    bool (*loaded)(Profile&, const KnownIds&);
};

class SaveFileRulesTest : public ProfileFixture {
protected:
    // The resources are set before knownIds() is called, so that the ids describe the game's real
    // catalogue. The loader is then given the same function as its source, which makes both
    // readers judge by one set of ids.
    void SetUp() override {
        ProfileFixture::SetUp();
        useResources({SV_RESOURCE_DIR});
        known = SaveCommands::knownIds();
        SaveFileRules::setKnownIdsSource(SaveCommands::knownIds);
    }

    // The source and the powers are held outside this object, so they are taken away here, or
    // later tests would load their profiles under this catalogue's rules.
    void TearDown() override {
        SaveFileRules::setKnownIdsSource({});
        PowersManager::DeleteInstance();
        ProfileFixture::TearDown();
    }

    // Empty means accepted. Text that does not parse gets a message of its own, so a case with
    // broken markup cannot pass for a good save.
    std::string importProblem(const std::string& body) const {
        const auto root = engine::plist::parse(plistText(body));
        return root ? SaveFileCheck(known).check(*root) : "not a property list";
    }

    std::vector<std::string> linesWith(const std::string& part) const {
        std::vector<std::string> lines;
        for (const std::string& line : logLines) {
            if (line.find(part) != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }

    KnownIds known;
};

class SaveFileBreachTest : public SaveFileRulesTest,
                           public ::testing::WithParamInterface<Breach> {};

// The list must not be empty, since front() of an empty one is undefined; the good save has a
// build job as its first training. The reference is valid only as long as the profile keeps that
// job.
const Training& buildJob(Profile& profile) {
    return *profile.getBuildTrainings().front();
}

}  // namespace

TEST_F(SaveFileRulesTest, TheGoodSaveIsAcceptedAndLoadedWithoutAMend) {
    // The base of the whole table: the good save breaks no rule, so a problem found in a case
    // below can come only from the one text replaced there.
    EXPECT_EQ(importProblem(kGoodSave), "");
    writeSave(kGoodSave);
    const Profile profile;
    // The message after << is evaluated only when the check fails, that is when there is at least
    // one line, so front() is never called on an empty list.
    EXPECT_TRUE(linesWith("Save file:").empty()) << linesWith("Save file:").front();
    EXPECT_EQ(profile.getCoins(), 1234);
    EXPECT_EQ(profile.getUnits().size(), 2u);
}

TEST_P(SaveFileBreachTest, TheImportRefusesItAndTheLoaderMendsItWithALogLine) {
    const Breach& breach = GetParam();
    const std::string body = replaced(kGoodSave, breach.replace, breach.with);
    const std::string problem = importProblem(body);
    // Position 0, not just anywhere: the message must begin with the key at fault, which also
    // shows that no other problem was reported ahead of it.
    EXPECT_EQ(problem.find(breach.says), 0u) << problem;

    writeSave(body);
    {
        Profile profile;
        EXPECT_TRUE(breach.loaded(profile, known));
        // Exactly one line: a mend without a word to the log fails, and so does one logged twice.
        // The text after the prefix is the same as the import's.
        EXPECT_EQ(linesWith(std::string("Save file: ") + breach.says).size(), 1u)
            << ::testing::PrintToString(logLines);
    }
    // The profile saved on the way out keeps every rule.
    EXPECT_EQ(SaveFileCheck(known).check(*readSave()), "");
}

// Three kinds of mend appear. A number out of range moves to the nearest limit: -500 coins become
// 0 and level 0 becomes 1. A value of the wrong type counts as absent, so a dictionary as level
// gives 1. An entry of an unknown kind is left out, so two units become one. The mine's start
// differs: a negative one becomes 5000, not 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileBreachTest,
    ::testing::Values(
        Breach{"NegativeGold", "<key>coins</key><string>1234</string>",
               "<key>coins</key><string>-500</string>",
               "user.coins: -500 is out of range (0 to 2147483647)",
               [](Profile& p, const KnownIds&) { return p.getCoins() == 0; }},
        Breach{"NegativeDiamonds", "<key>diamonds</key><string>7</string>",
               "<key>diamonds</key><string>-7</string>", "user.diamonds: -7 is out of range",
               [](Profile& p, const KnownIds&) { return p.getDiamonds() == 0; }},
        Breach{"LevelZero", "<key>level</key><string>3</string>",
               "<key>level</key><string>0</string>", "user.level: 0 is out of range (1 to",
               [](Profile& p, const KnownIds&) { return p.getLevel() == 1; }},
        Breach{"LevelPastTheExperienceTable", "<key>level</key><string>3</string>",
               "<key>level</key><string>100000</string>", "user.level: 100000 is out of range",
               [](Profile& p, const KnownIds& k) { return p.getLevel() == k.highestLevel; }},
        Breach{"LevelADictionary", "<key>level</key><string>3</string>", "<key>level</key><dict/>",
               "user.level: is not a text value",
               [](Profile& p, const KnownIds&) { return p.getLevel() == 1; }},
        Breach{"BarracksPastTheCatalogue", "<key>barrack_id</key><string>2</string>",
               "<key>barrack_id</key><string>99</string>",
               "user.barrack_id: 99 is not a level of building kind 1",
               [](Profile& p, const KnownIds& k) {
                   // 99 is not among the levels of kind 1, so the highest one there is takes its
                   // place; the levels are kept in order, which makes it the last element.
                   return p.getBuildId(1) == *k.buildingLevels.at(1).rbegin();
               }},
        Breach{"MineEmptiedBeforeTheEpoch", "<key>startTime</key><string>4000</string>",
               "<key>startTime</key><string>-99999999999</string>",
               "user.startTime: -99999999999 is out of range (0 to 253402300799)",
               [](Profile& p, const KnownIds&) { return p.getMineStartTime() == 5000; }},
        Breach{"UnitsADictionary", "<key>units</key><array>",
               "<key>units</key><dict/><key>old_units</key><array>", "units: is not an array",
               [](Profile& p, const KnownIds&) { return p.getUnits().empty(); }},
        Breach{"UnitOfAnUnknownKind", "<key>id</key><string>1</string><key>count</key>",
               "<key>id</key><string>9999</string><key>count</key>",
               "units[0].id: 9999 is not a unit kind of the game",
               [](Profile& p, const KnownIds&) { return p.getUnits().size() == 1; }},
        Breach{"JobLongerThanTheLongest", "<key>delay</key><string>60.5</string>",
               "<key>delay</key><string>3.4e38</string>",
               "trainings[0].delay: 3.4e38 is out of range (0 to 2147483647 seconds)",
               [](Profile& p, const KnownIds&) {
                   // A float cannot hold 2147483647 exactly, so the delay is only compared with
                   // 2e9. The end is checked as a whole number: the start of 4500 plus the longest
                   // delay. The LL matters, because that sum no longer fits an int.
                   return buildJob(p).getDelay() > 2e9f &&
                          buildJob(p).getEndTime() <= 4500 + 2147483647LL;
               }},
        Breach{"JobStartedAfterTheLastSecond", "<key>start_time</key><string>4500</string>",
               "<key>start_time</key><string>9223372036854775807</string>",
               "trainings[0].start_time: 9223372036854775807 is out of range (0 to 253402300799)",
               [](Profile& p, const KnownIds&) {
                   // The start in the file is the largest 64-bit number, to which not even one
                   // second could be added. Capped at 253402300799, it leaves room for the job's
                   // delay.
                   return buildJob(p).getStart() == SaveFileRules::kLastSecond;
               }},
        Breach{"JobNumberedAtTheLargestInt",
               "<key>unit_id</key><string>0</string><key>id</key><string>4</string>",
               "<key>unit_id</key><string>0</string><key>id</key><string>2147483647</string>",
               "trainings[0].id: 2147483647 is out of range (1 to 2147483646)",
               [](Profile& p, const KnownIds&) { return buildJob(p).getId() == 2147483646; }},
        Breach{"JobOfAnUnknownUnit", "<key>unit_id</key><string>2</string><key>id</key>",
               "<key>unit_id</key><string>77</string><key>id</key>",
               "trainings[1].unit_id: 77 is not a unit kind of the game",
               [](Profile& p, const KnownIds&) { return p.getUnitTrainings().empty(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace profile_test
