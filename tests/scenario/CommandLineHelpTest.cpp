// The game's --help: every option the README's table documents, and exit status 0.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <set>
#include <string>

#include "ProgramCommand.h"
#include "ReadmeOptions.h"

namespace {

// Runs the built game through a shell with --help, gathers both output streams from a pipe, then
// looks up each option name taken from the README in that text.
TEST(CommandLineHelpTest, HelpListsEveryOptionOfTheReadmeAndExitsZero) {
    const std::string command = testing_support::programCommand(SV_GAME) + " --help 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    const int status = pclose(pipe);
    // WEXITSTATUS only has meaning for a normal exit, so a run ended by a signal stops here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;

    const std::set<std::string> documented =
        testing_support::readmeOptions("## Command-line options", "A script has one command");
    // With an empty set the loop below would pass without checking anything.
    ASSERT_GE(documented.size(), 15u);
    // The surrounding spaces demand a whole name: "--demo" is not satisfied by "  --demo-folder ".
    for (const std::string& option : documented)
        EXPECT_NE(output.find("  " + option + " "), std::string::npos) << option << "\n" << output;
}

}  // namespace
