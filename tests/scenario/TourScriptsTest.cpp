// The screenshot tour's scenarios still play: one on a fresh save and one from a prepared save
// file run through the game's --script mode and write every picture they name.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramCommand.h"

namespace {

// tests/scenario/data, three folders below the source tree's top.
const std::string kTourFolder =
    std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path().string() +
    "/tools/tour/";

int run(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Script {
    std::string save;                   // the save file its "# save:" line names, if any
    std::vector<std::string> pictures;  // what its screenshot lines write
};

Script readScript(const std::string& path) {
    Script script;
    std::ifstream in(path);
    const std::string saveMark = "# save: ";
    const std::string shotMark = "screenshot ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(saveMark, 0) == 0)
            script.save = line.substr(saveMark.size());
        else if (line.rfind(shotMark, 0) == 0)
            script.pictures.push_back(line.substr(shotMark.size()));
    }
    return script;
}

struct TourCase {
    const char* name;    // the test's name
    const char* script;  // the scenario in tools/tour
};

class TourScriptsTest : public ::testing::TestWithParam<TourCase> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tour_scripts_XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
};

TEST_P(TourScriptsTest, PlaysAndWritesEveryPicture) {
    const std::string path = kTourFolder + GetParam().script + ".script";
    const Script script = readScript(path);
    ASSERT_FALSE(script.pictures.empty()) << path;
    const std::string game =
        testing_support::programCommand(SV_GAME) + " --data-dir '" + folder + "/data'";
    if (!script.save.empty()) {
        ASSERT_EQ(run(game + " --import-save '" + kTourFolder + script.save + "'"), 0);
    }
    ASSERT_EQ(run("cd '" + folder + "' && " + game + " --lang en --script '" + path + "'"), 0);
    for (const std::string& picture : script.pictures) {
        const std::filesystem::path written = std::filesystem::path(folder) / picture;
        ASSERT_TRUE(std::filesystem::exists(written)) << picture;
        EXPECT_GT(std::filesystem::file_size(written), 0u) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(FreshAndPreparedSaves, TourScriptsTest,
                         ::testing::Values(TourCase{"FirstSteps", "first-steps"},
                                           TourCase{"Base", "base"}),
                         [](const ::testing::TestParamInfo<TourCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
