// The simulator's command line never reports a battle that was not fought: a file it cannot
// read, or a time it cannot use, ends it with a non-zero status and a line naming the culprit.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramCommand.h"
#include "ReadmeOptions.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs battlesim in the folder with the arguments, "{data}" standing for the tests' data folder;
// standard error is part of the output.
Outcome battlesim(const std::string& folder, std::string arguments) {
    const std::string data = SV_TEST_DATA_DIR;
    for (std::size_t at = arguments.find("{data}"); at != std::string::npos;
         at = arguments.find("{data}")) {
        arguments.replace(at, 6, data);
    }
    const std::string command = "cd '" + folder + "' && " +
                                testing_support::programCommand(SV_BATTLESIM) + " " + arguments +
                                " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return outcome;
    }
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) {
        outcome.output.append(buffer, read);
    }
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

struct Refusal {
    const char* name;
    const char* arguments;
    // What the line must name.
    const char* named;
};

class BattlesimRefusalTest : public ::testing::TestWithParam<Refusal> {};

}  // namespace

TEST_P(BattlesimRefusalTest, ExitsWithAnErrorNamingTheCulprit) {
    const Outcome outcome =
        battlesim(SV_TEST_DATA_DIR, std::string(GetParam().arguments) + " --runs 1");
    EXPECT_NE(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find(GetParam().named), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("win rate"), std::string::npos) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BattlesimRefusalTest,
    ::testing::Values(
        Refusal{"MissingStage", "{data}/stage_nowhere.plist --army army_skirmish.plist",
                "stage_nowhere.plist"},
        Refusal{"TruncatedStage", "./stage_truncated.plist --army army_skirmish.plist",
                "stage_truncated.plist"},
        Refusal{"StageOfATruncatedArmy", "./stage_truncated_army.plist --army army_skirmish.plist",
                "army_truncated.plist"},
        Refusal{"MissingArmyFile", "./stage_skirmish.plist --army ./army_nowhere.plist",
                "army_nowhere.plist"},
        Refusal{"TruncatedArmyFile", "./stage_skirmish.plist --army ./army_truncated.plist",
                "army_truncated.plist"},
        Refusal{"MissingSave", "./stage_skirmish.plist --profile ./save_nowhere.plist",
                "save_nowhere.plist"},
        Refusal{"TruncatedSave", "./stage_skirmish.plist --profile ./army_truncated.plist",
                "army_truncated.plist"},
        Refusal{"BalanceOfAMissingStage", "--balance --resources {data}/balance_missing_stage",
                "level_gone.plist"},
        Refusal{"BalanceOfAStageWithoutItsArmy",
                "--balance --resources {data}/balance_missing_army", "army_gone.plist"},
        Refusal{"TimeLimitNotANumber",
                "./stage_skirmish.plist --army army_skirmish.plist --time-limit nan",
                "--time-limit"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A relative resource folder is taken from the working folder once: the stage and its army are
// found in it and fought.
TEST(BattlesimCommandTest, ARelativeResourceFolderFindsTheStageAndItsArmy) {
    const Outcome outcome =
        battlesim(SV_TEST_DATA_DIR "/..",
                  "stage_skirmish.plist --army data/army_skirmish.plist --resources data "
                  "--runs 1 --time-limit 4 --json");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("\"runs\""), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("\"enemy_survivors\": []"), std::string::npos) << outcome.output;
}

// The balance report as tools read it: one object whose "stages" array holds every stage of the
// shipped campaign with its path, win rate, mean stars and mean losses (of a playthrough cut
// short: one session of five minutes, forecasts of two fights).
TEST(BattlesimBalanceTest, JsonReportHoldsEveryStageOfTheCampaign) {
    const Outcome outcome = battlesim(SV_TEST_DATA_DIR,
                                      "--balance --runs 1 --json --sessions-per-day 1 "
                                      "--session-minutes 5 --max-days 1 --forecast-runs 2");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(outcome.output.rfind("{\"finished\": false, \"stages\": [", 0), 0u) << outcome.output;
    std::size_t stages = 0;
    for (std::size_t at = outcome.output.find("\"path\": "); at != std::string::npos;
         at = outcome.output.find("\"path\": ", at + 1)) {
        ++stages;
    }
    EXPECT_GE(stages, 25u);
    EXPECT_NE(outcome.output.find("\"path\": \"levels/level_1_1.plist\", \"win_rate\": "),
              std::string::npos);
    EXPECT_NE(outcome.output.find("\"mean_stars\": "), std::string::npos);
    EXPECT_NE(outcome.output.find("\"mean_losses\": "), std::string::npos);
}

// The playthrough as tools read it, cut as short as the balance report's above, with its picture:
// the session figures, then every stage with when it opened and was won and its odds then.
TEST(BattlesimCampaignTest, JsonReportAndPlotOfAShortPlaythrough) {
    const std::string plot = ::testing::TempDir() + "battlesim_campaign.png";
    std::remove(plot.c_str());
    const Outcome outcome = battlesim(SV_TEST_DATA_DIR,
                                      "--campaign --runs 1 --json --sessions-per-day 1 "
                                      "--session-minutes 5 --max-days 1 --forecast-runs 2 "
                                      "--plot '" +
                                          plot + "'");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    for (const char* key :
         {"\"days\": ", "\"play_hours\": ", "\"waiting_share\": ", "\"battles\": ", "\"stages\": [",
          "\"opened_at_hours\": ", "\"won_at_hours\": ", "\"attempts\": ", "\"win_rate\": ",
          "\"win_rate_with_powers\": ", "\"three_star_rate\": "}) {
        EXPECT_NE(outcome.output.find(key), std::string::npos) << key << outcome.output;
    }
    EXPECT_NE(outcome.output.find("\"path\": \"levels/level_1_1.plist\", \"opened_at_hours\": 0,"),
              std::string::npos)
        << outcome.output;
    std::FILE* picture = std::fopen(plot.c_str(), "rb");
    ASSERT_NE(picture, nullptr);
    char signature[4] = {};
    EXPECT_EQ(std::fread(signature, 1, 4, picture), 4u);
    std::fclose(picture);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

// The campaign's first stage is won by the army the tutorials leave the player with, on the
// starting rally point's grid, at least four times in five.
TEST(BattlesimBalanceTest, TheTutorialArmyWinsTheFirstStage) {
    const Outcome outcome =
        battlesim(SV_TEST_DATA_DIR, "levels/level_1_1.plist --army '" SV_TEST_DATA_DIR
                                    "/../../../tools/battlesim/starter_army.plist' "
                                    "--grid 2x2 --runs 20 --json");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::size_t at = outcome.output.find("\"win_rate\": ");
    ASSERT_NE(at, std::string::npos) << outcome.output;
    EXPECT_GE(std::stod(outcome.output.substr(at + 12)), 0.8) << outcome.output;
}

// A small sample of the random armies the designers fight by the thousand: every battle ends,
// none later than the battle's time limit. The seeds hold one whose healers once kept the
// fight going for ever.
TEST(BattlesimRandomArmiesTest, EveryBattleOfTheSampleEndsByTheTimeLimit) {
    const Outcome outcome =
        battlesim(SV_TEST_DATA_DIR, "--random-armies --runs 8 --seed 17696 --json");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("\"battles\": 8, \"ended\": 8, \"called_off_seeds\": []"),
              std::string::npos)
        << outcome.output;
    const std::size_t at = outcome.output.find("\"longest_time\": ");
    ASSERT_NE(at, std::string::npos) << outcome.output;
    EXPECT_LE(std::stod(outcome.output.substr(at + 16)), 180.05) << outcome.output;
}

// The lines of a --trace: "frame N HASH" and the units' lines, in order.
std::vector<std::string> traceLines(const std::string& output) {
    std::vector<std::string> trace;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("frame ", 0) == 0 || line.rfind("  player ", 0) == 0 ||
            line.rfind("  enemy ", 0) == 0) {
            trace.push_back(line);
        }
    }
    return trace;
}

// --trace gives every frame of the battle one line holding a hash of its exact state, and the
// units once a battle second with their positions and health as hex floats; the same seed gives
// the same trace, line for line.
TEST(BattlesimTraceTest, GivesEveryFrameItsExactStateTheSameOnEveryRun) {
    const std::string folder = SV_TEST_DATA_DIR "/..";
    const std::string arguments =
        "stage_skirmish.plist --army data/army_skirmish.plist --resources data --runs 1 "
        "--time-limit 4 --json --trace";
    const Outcome first = battlesim(folder, arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::size_t framesAt = first.output.find("\"frames\": ");
    ASSERT_NE(framesAt, std::string::npos) << first.output;
    const int frames = std::stoi(first.output.substr(framesAt + 10));
    EXPECT_GT(frames, 0);

    const std::vector<std::string> trace = traceLines(first.output);
    int traced = 0;
    int units = 0;
    for (const std::string& line : trace) {
        if (line.rfind("frame ", 0) == 0) {
            const std::size_t hash = line.rfind(' ') + 1;
            EXPECT_EQ(line.substr(0, hash), "frame " + std::to_string(++traced) + " ");
            EXPECT_EQ(line.size() - hash, 16u) << line;
        } else {
            ++units;
            EXPECT_NE(line.find(" 0x"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(traced, frames);
    EXPECT_GT(units, 0);
    EXPECT_EQ(traceLines(battlesim(folder, arguments).output), trace);
}

// --help is no error: it prints how to call the simulator, with every option the README gives
// it, and exits 0.
TEST(BattlesimCommandTest, HelpListsEveryOptionOfTheReadme) {
    const Outcome outcome = battlesim(SV_TEST_DATA_DIR, "--help");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    const std::set<std::string> documented =
        testing_support::readmeOptions("The designers' battle simulator", "## Fuzzing");
    ASSERT_GE(documented.size(), 10u);
    for (const std::string& option : documented)
        EXPECT_NE(outcome.output.find(option + " "), std::string::npos) << option;
}
