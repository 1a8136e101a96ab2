// Where the application finds the game data without --resources: the first existing folder of
// those it was given, relative ones taken from the executable's folder, so that the build tree
// and an installed tree copied anywhere both find theirs; none found is said and ends the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/core/Files.h"

namespace {

namespace fs = std::filesystem;

// One folder layout and the result expected from it. The candidates go to the search unchanged,
// while the other paths are placed below the scratch root first.
struct FolderCase {
    const char* name;
    std::vector<std::string> existing;  // folders made below a scratch root
    const char* executable;             // the executable's folder below the root
    std::vector<std::string> candidates;
    const char* found;  // below the root; empty when none is found
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FolderCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const FolderCase& folderCase, std::ostream* out) {
    *out << folderCase.name;
}

class FirstExistingFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(FirstExistingFolder, IsTheFirstCandidateThatExists) {
    platform_test::TempFolder root;
    // Parents are made as well, so build/Resources also brings the executable's folder build into
    // being.
    for (const std::string& folder : GetParam().existing)
        fs::create_directories(root.file(folder));
    const std::optional<fs::path> found =
        engine::firstExistingFolder(root.file(GetParam().executable), GetParam().candidates);
    const std::string expected = GetParam().found;
    if (expected.empty()) {
        // The message is evaluated only when the check fails, which is when there is a value to
        // dereference.
        EXPECT_FALSE(found.has_value()) << *found;
    } else {
        // ASSERT rather than EXPECT, because the next line dereferences the result.
        ASSERT_TRUE(found.has_value());
        // Paths compare element by element without consulting the disk, so usr/bin/../share/game
        // would not equal usr/share/game: the search has to return the path with its dots
        // resolved.
        EXPECT_EQ(*found, fs::path(root.file(expected)));
    }
}

// In InstalledTree usr/bin/Resources is absent, so the search moves on to ../share/game, which
// leads from usr/bin to usr/share/game. In BothTheFirstWins both folders exist and only the order
// of the candidates decides. The case names become test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FirstExistingFolder,
    testing::Values(FolderCase{"BuildTree",
                               {"build/Resources"},
                               "build",
                               {"Resources", "../share/game"},
                               "build/Resources"},
                    FolderCase{"InstalledTree",
                               {"usr/bin", "usr/share/game"},
                               "usr/bin",
                               {"Resources", "../share/game"},
                               "usr/share/game"},
                    FolderCase{"BothTheFirstWins",
                               {"x/bin/Resources", "x/share/game"},
                               "x/bin",
                               {"Resources", "../share/game"},
                               "x/bin/Resources"},
                    FolderCase{"NoneExists", {"bin"}, "bin", {"Resources", "../share/game"}, ""}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(FirstExistingFolder, TakesAnAbsoluteCandidateAsItIs) {
    platform_test::TempFolder root;
    // The executable's folder given below does not exist, so a match can come only from the
    // absolute candidate standing on its own.
    fs::create_directories(root.file("data"));
    EXPECT_EQ(engine::firstExistingFolder("/no/such/place", {root.file("data")}),
              fs::path(root.file("data")));
}

struct NoGame : engine::AppDelegate {
    void applicationDidFinishLaunching() override { ++launches; }
    int launches = 0;
};

// Runs a task as main would, with the default data folders given; its exit code.
int runWithDataFolders(const std::vector<std::string>& folders,
                       const std::vector<std::string>& arguments, std::string& seen) {
    // Holds borrowed pointers into the arguments, which stay alive until the call returns; the
    // first entry takes the place of the program's name.
    std::vector<const char*> argv = {"game"};
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    NoGame delegate;
    engine::Application application("Test Game", delegate);
    // Has to come before runTask, since the task already sees the chosen folder.
    application.setDefaultResourceFolders(folders);
    return application.runTask(static_cast<int>(argv.size()), argv.data(), [&] {
        // Written only when the task runs, so a string left untouched shows that it never did.
        seen = engine::Files::instance().resourceFolders().at(0);
        return 0;
    });
}

TEST(DataFolders, TheFirstThatExistsBecomesTheResourceFolder) {
    platform_test::TempFolder root;
    fs::create_directories(root.file("data"));
    std::string seen;
    // The first candidate does not exist, so the search has to pass over it to reach the second.
    EXPECT_EQ(runWithDataFolders({"no-such-data-folder", root.file("data")},
                                 {"--data-dir", root.file("save")}, seen),
              0);
    // The resource folder is kept with a closing slash, and fs::path treats data and data/ as
    // different, so the expected path needs it too.
    EXPECT_EQ(fs::path(seen), fs::path(root.file("data") + "/"));
}

TEST(DataFolders, NoneFoundSaysWhereItLookedAndEndsTheRun) {
    platform_test::TempFolder root;
    std::string seen;
    testing::internal::CaptureStderr();
    const int code = runWithDataFolders({"no-such-data-folder", root.file("gone")},
                                        {"--data-dir", root.file("save")}, seen);
    const std::string errors = testing::internal::GetCapturedStderr();
    // Differs from the 2 that a command line that cannot be read gives.
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(seen.empty()) << "the task ran on " << seen;
    EXPECT_NE(errors.find("No game data found in:"), std::string::npos) << errors;
    // The slash before the name shows that the relative candidate is reported with the folder it
    // was looked for in, not as it was passed.
    EXPECT_NE(errors.find("/no-such-data-folder "), std::string::npos) << errors;
    EXPECT_NE(errors.find(root.file("gone")), std::string::npos) << errors;
    EXPECT_NE(errors.find("--resources DIR"), std::string::npos) << errors;
}

// The one default folder is missing, which alone would end the run with 1; naming a folder on the
// command line makes the defaults irrelevant.
TEST(DataFolders, TheResourcesOptionNeedsNoneOfThem) {
    platform_test::TempFolder root;
    fs::create_directories(root.file("mine"));
    std::string seen;
    EXPECT_EQ(
        runWithDataFolders({"no-such-data-folder"},
                           {"--resources", root.file("mine"), "--data-dir", root.file("s")}, seen),
        0);
    EXPECT_EQ(fs::path(seen), fs::path(root.file("mine") + "/"));
}

}  // namespace
