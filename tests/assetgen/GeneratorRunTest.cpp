// The asset tool gives the same bytes on every run, and fails loudly when it cannot write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "GeneratedFiles.h"
#include "ProgramCommand.h"

namespace {

namespace fs = std::filesystem;
using assetgen_test::kResources;
using assetgen_test::readBytes;

// The build puts the tool beside the resource folder's parent: <build>/tools/assetgen/assetgen.
const fs::path kTool = kResources.parent_path() / "tools" / "assetgen" / "assetgen";

int run(const std::string& arguments) {
    const std::string command =
        testing_support::programCommand(kTool.string()) + " " + arguments + " > /dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(GeneratorRun, RewritesTheBuildsFilesByteForByte) {
    ASSERT_TRUE(fs::exists(kTool)) << kTool;
    const fs::path output =
        fs::temp_directory_path() / ("assetgen_run_" + std::to_string(getpid()));
    fs::remove_all(output);
    ASSERT_EQ(run(output.string()), 0);

    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const fs::path relative = fs::relative(entry.path(), output);
        EXPECT_EQ(readBytes(entry.path()), readBytes(kResources / relative)) << relative;
    }
    EXPECT_GT(files, 0);
    fs::remove_all(output);
}

class GeneratorRunFailure : public testing::TestWithParam<const char*> {};

TEST_P(GeneratorRunFailure, ExitsWithAnError) {
    ASSERT_TRUE(fs::exists(kTool)) << kTool;
    EXPECT_NE(run(GetParam()), 0);
}

INSTANTIATE_TEST_SUITE_P(Arguments, GeneratorRunFailure,
                         testing::Values("",                     // no output folder
                                         "/dev/null/resources",  // a folder that cannot exist
                                         "first_folder second_folder"));

}  // namespace
