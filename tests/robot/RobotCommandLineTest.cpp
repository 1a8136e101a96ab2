// The robot players through the game's own command line, in the sanitized build: the tutorial
// robot in both languages, a few explorer seeds, a replay, the regression cases of faults the
// robots found, and command lines the game refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/core/Plist.h"
#include "robot/ExplorerRegressionCases.h"
#include "scenario/GameCommandLine.h"

namespace {

using Outcome = scenario::GameRun;

// The robots' own lines: standard output.
Outcome runGame(const std::string& arguments) {
    return scenario::runGame(arguments, false);
}

// The lines that start with `prefix`.
std::string linesStarting(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string line, lines;
    while (std::getline(in, line)) {
        // Searching backwards from position 0 can match only at the start of the line, so a prefix
        // found further along does not count. getline drops the line break, which is put back
        // here.
        if (line.rfind(prefix, 0) == 0)
            lines += line + "\n";
    }
    return lines;
}

// The faults of a run with the lines around them, for a failure message.
std::string faultsOf(const Outcome& outcome) {
    // The lines come out grouped by kind, first the faults, then the replay lines, then the
    // tutorial robot's, and not in the order of the run.
    const std::string faults = linesStarting(outcome.output, "FAULT") +
                               linesStarting(outcome.output, "  replay") +
                               linesStarting(outcome.output, "tutorial robot");
    // A run that ended without any of these lines, after a crash for instance, shows the first
    // 4000 characters of its output instead, or all of it when it is shorter.
    return faults.empty() ? outcome.output.substr(0, 4000) : faults;
}

// Gives each test a fresh data folder, so that no run starts from the save of another test.
class RobotCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/robot_command_XXXXXX";
        // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable array
        // and not a string literal.
        folder = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
};

// The shared fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TutorialRobotTest : public RobotCommandLineTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(TutorialRobotTest, EndsEverySevenTutorialsAndWinsTheFirstStage) {
    const Outcome run =
        runGame(std::string("--robot tutorial --lang ") + GetParam() + " --data-dir " + folder);
    // Stops here if the run failed, because the save read below says something only about a run
    // that reached its end.
    ASSERT_EQ(run.status, 0) << faultsOf(run);
    const auto save = engine::plist::readFile(folder + "/profile.plist");
    ASSERT_NE(save, nullptr);
    // The tutorials are counted exactly, while levels may hold more than one entry: the robot has
    // to win at least one stage.
    EXPECT_EQ(save->arrayValue("tutorials")->size(), 7u);
    EXPECT_GE(save->arrayValue("levels")->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialRobotTest, ::testing::Values("en", "ru"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// About a thousand actions each: the seeds of the test command (robot.sh plays on for longer).
class ExplorerSeedTest : public RobotCommandLineTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExplorerSeedTest, PlaysAThousandActionsWithEveryRuleKept) {
    const std::string seed = std::to_string(GetParam());
    const Outcome run =
        runGame("--robot explore --seed " + seed + " --actions 1000 --data-dir " + folder);
    EXPECT_EQ(run.status, 0) << faultsOf(run);
    // The summary line must show all 1000 actions, so a run cut short does not pass on its exit
    // status alone.
    EXPECT_NE(run.output.find("explored seed " + seed + ": 1000 actions"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExplorerSeedTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// Seed 4 spends its first steps in the shop, buying diamonds from the store among the rest: the
// store's answers come at the same frame on every run.
TEST_F(RobotCommandLineTest, TheSameSeedPlaysTheSameRun) {
    // The run stops at step 300 of 400, and --keep-going prevents a broken rule from ending it
    // sooner and leaving fewer steps to compare.
    const std::string line = "--robot explore --seed 4 --actions 400 --until 300 --keep-going";
    // Separate folders make both runs start without a save; in a shared one the second would find
    // the progress of the first.
    const Outcome first = runGame(line + " --data-dir " + folder + "/first");
    const Outcome second = runGame(line + " --data-dir " + folder + "/second");
    const std::string steps = linesStarting(first.output, "step ");
    // Without this check, two runs that printed no steps at all would compare as equal.
    EXPECT_NE(steps.find("step 300: "), std::string::npos);
    EXPECT_EQ(steps, linesStarting(second.output, "step "));
}

class ExplorerRegressionTest : public RobotCommandLineTest,
                               public ::testing::WithParamInterface<RegressionCase> {};

TEST_P(ExplorerRegressionTest, KeepsTheRuleUpToTheStepOfTheFault) {
    const RegressionCase& c = GetParam();
    // The first case, for example, becomes "--robot explore --seed 18 --actions 10000 --until 12
    // --keep-going". The seed and the action count repeat the run in which the fault was found,
    // and --until ends it at the step where it showed.
    const Outcome run = runGame("--robot explore --seed " + std::to_string(c.seed) + " --actions " +
                                std::to_string(c.actions) + " --until " + std::to_string(c.until) +
                                " --keep-going --data-dir " + folder);
    // The summary counts the steps played, "explored seed 18: 12 actions" for that case, so a game
    // that crashed on the way fails here.
    EXPECT_NE(run.output.find("explored seed " + std::to_string(c.seed) + ": " +
                              std::to_string(c.until) + " actions"),
              std::string::npos)
        << faultsOf(run);
    // Looks for the case's own rule between the colons of a fault line. The exit status is not
    // checked, so another rule breaking in the same run does not fail this case.
    EXPECT_EQ(run.output.find(std::string(": ") + c.rule + ": "), std::string::npos)
        << faultsOf(run);
}

// The whole table is read, so a new entry in kRegressionCases becomes a test without a change
// here. Its name becomes part of the test's name and so must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Faults, ExplorerRegressionTest, ::testing::ValuesIn(kRegressionCases),
                         [](const ::testing::TestParamInfo<RegressionCase>& info) {
                             return std::string(info.param.name);
                         });

// The field says holds a fragment of the expected message, looked for anywhere in the output, so
// the wording around it may change.
struct RefusedLine {
    const char* name;
    const char* arguments;
    const char* says;
};

// Its name, in ctest's line.
inline void PrintTo(const RefusedLine& c, std::ostream* out) {
    *out << c.name;
}

class RefusedRobotLineTest : public RobotCommandLineTest,
                             public ::testing::WithParamInterface<RefusedLine> {};

TEST_P(RefusedRobotLineTest, ExitsWithTwoAndSaysWhy) {
    // Calls scenario::runGame with its default second argument, not the local helper, which passes
    // false to get the robots' standard output.
    const Outcome run =
        scenario::runGame(std::string(GetParam().arguments) + " --data-dir " + folder);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
}

// The explorer's options are refused in two ways: --seed without any robot asks for the explorer,
// and --seed with the tutorial robot is told whose option it is. Zero actions and a word in place
// of a step number both count as bad values.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedRobotLineTest,
    ::testing::Values(
        RefusedLine{"AnUnknownRobot", "--robot racer", "--robot is tutorial or explore"},
        RefusedLine{"ASeedWithoutTheExplorer", "--seed 4", "need --robot explore"},
        RefusedLine{"ASeedForTheTutorialRobot", "--robot tutorial --seed 4", "are the explorer's"},
        RefusedLine{"NoActions", "--robot explore --actions 0", "bad value for --actions"},
        RefusedLine{"AStepThatIsNoNumber", "--robot explore --until end", "bad value for --until"}),
    [](const ::testing::TestParamInfo<RefusedLine>& info) { return info.param.name; });

// Stands outside the fixture because the missing --data-dir is the point, and the fixture's cases
// always append one.
TEST(RobotWithoutDataFolder, IsRefusedSoThatNoPlayersSaveIsReplaced) {
    const Outcome run = scenario::runGame("--robot tutorial");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--robot needs --data-dir DIR"), std::string::npos) << run.output;
}

}  // namespace
