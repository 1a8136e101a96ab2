/*
 * Logs two texts from inside a temporary folder and expects the file there to hold just the
 * second.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine_core/TestSupport.h"
#include "services/LogFile.h"

namespace {

TEST(LogFile, EachTextReplacesTheFileInTheWorkingFolder) {
    testing_support::TempFolder folder;
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    EXPECT_TRUE(LogFile::log("first"));
    EXPECT_TRUE(LogFile::log("second"));
    // The working folder belongs to the whole process, so it is put back before the file is read
    // by its full path.
    std::filesystem::current_path(saved);
    std::stringstream text;
    text << std::ifstream(folder.file("log.txt")).rdbuf();
    EXPECT_EQ(text.str(), "second");
}

}  // namespace
