// The game's command line moves the player's progress out of one save folder and into another:
// --export-save and --import-save with --data-dir, a refused file naming its problem and
// leaving the save as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scenario/GameCommandLine.h"

namespace {

using Outcome = scenario::GameRun;
using scenario::runGame;

// The text with the first `what` in it followed by `inserted`.
std::string insertedAfter(std::string text, const std::string& what, const std::string& inserted) {
    const auto at = text.find(what);
    if (at == std::string::npos) {
        // A non-fatal failure, because the fatal assertions can't be used in a function that
        // returns a value.
        ADD_FAILURE() << "no " << what << " in the exported save";
        return text;
    }
    return text.insert(at + what.size(), inserted);
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that can't be opened gives the marker, while an empty one gives an empty string.
    return in ? text.str() : "<missing>";
}

class SaveCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/save_command_XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
};

TEST_F(SaveCommandLineTest, ProgressExportedFromOneFolderIsImportedIntoAnother) {
    const std::string exported = folder + "/progress.plist";
    const Outcome out =
        runGame("--data-dir '" + folder + "/first' --export-save '" + exported + "'");
    ASSERT_EQ(out.status, 0) << out.output;
    EXPECT_NE(out.output.find("Progress exported to " + exported), std::string::npos);

    // The second folder's player has a save of its own: a new player's, with more experience.
    const std::string second = folder + "/second";
    // This export is run for its side effect: it leaves a profile.plist in the second folder to
    // edit.
    ASSERT_EQ(
        runGame("--data-dir '" + second + "' --export-save '" + folder + "/other.plist'").status,
        0);
    // The digit goes in front of the stored value, so an exp of 0 would become 10.
    const std::string other =
        insertedAfter(readText(second + "/profile.plist"), "<key>exp</key>\n\t\t<string>", "1");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game starts.
    std::ofstream(second + "/profile.plist", std::ios::binary) << other;

    const Outcome in = runGame("--data-dir '" + second + "' --import-save '" + exported + "'");

    ASSERT_EQ(in.status, 0) << in.output;
    EXPECT_NE(in.output.find("kept as " + second + "/profile.plist.before-import"),
              std::string::npos)
        << in.output;
    EXPECT_EQ(readText(second + "/profile.plist"), readText(exported));
    EXPECT_EQ(readText(second + "/profile.plist.before-import"), other);
}

TEST_F(SaveCommandLineTest, ABadFileIsRefusedWithItsProblemAndAnErrorStatus) {
    const std::string data = folder + "/data";
    ASSERT_EQ(runGame("--data-dir '" + data + "' --export-save '" + folder + "/good.plist'").status,
              0);
    const std::string saved = readText(data + "/profile.plist");
    // The minus sign makes the level negative: 1 would become -1.
    const std::string bad =
        insertedAfter(readText(folder + "/good.plist"), "<key>level</key>\n\t\t<string>", "-");
    std::ofstream(folder + "/bad.plist", std::ios::binary) << bad;

    // The second path is the folder itself, which exists but is no file.
    for (const std::string& file : {folder + "/bad.plist", folder}) {
        const Outcome in = runGame("--data-dir '" + data + "' --import-save '" + file + "'");
        EXPECT_NE(in.status, 0) << in.output;
        EXPECT_NE(in.output.find(file + " is not a save file this game can read"),
                  std::string::npos)
            << in.output;
    }
    EXPECT_NE(runGame("--data-dir '" + data + "' --import-save '" + folder + "/bad.plist'")
                  .output.find("user.level: -"),
              std::string::npos);
    // Checked after all three refused imports, so none of them may have touched the save.
    EXPECT_EQ(readText(data + "/profile.plist"), saved);
    EXPECT_FALSE(std::filesystem::exists(data + "/profile.plist.before-import"));
}

// The export writes files only: a symbolic link stays a link, its target untouched, and the
// message says why nothing was written.
TEST_F(SaveCommandLineTest, AnExportOntoASymbolicLinkIsRefusedAndTheLinkKept) {
    std::ofstream(folder + "/target.txt") << "someone else's file";
    std::filesystem::create_symlink(folder + "/target.txt", folder + "/link.plist");

    const Outcome out =
        runGame("--data-dir '" + folder + "/data' --export-save '" + folder + "/link.plist'");

    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("Nothing was exported to " + folder +
                              "/link.plist: it is a "
                              "symbolic link"),
              std::string::npos)
        << out.output;
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link.plist"));
    EXPECT_EQ(readText(folder + "/target.txt"), "someone else's file");
}

}  // namespace
