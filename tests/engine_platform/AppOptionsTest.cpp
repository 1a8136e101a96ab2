// The command line.
#include <gtest/gtest.h>

#include "engine/app/AppOptions.h"

using namespace engine;

// Runs argument lists through parseAppOptions and checks both outcomes. A good list gives an
// options value whose fields are compared one by one, and a bad one gives no value and an exact
// message in the error string.
TEST(AppOptions, ReadsEveryOption) {
    std::string error;
    const auto options =
        parseAppOptions({"--headless", "--script", "s.txt", "--frames", "30", "--screenshot",
                         "a.png", "--demo", "shots", "--data-dir", "/tmp/d", "--resources",
                         "/tmp/r", "--lang", "ru", "--physics-debug", "--window", "1280x720"},
                        error);
    // Stops the test when there is no result, because the lines below dereference it. The parser's
    // message is printed as the reason.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->scriptFile, "s.txt");
    EXPECT_EQ(options->frames, 30);
    EXPECT_EQ(options->screenshotPath, "a.png");
    EXPECT_EQ(options->demoFolder, "shots");
    EXPECT_EQ(options->dataFolder, "/tmp/d");
    EXPECT_EQ(options->resourceFolder, "/tmp/r");
    EXPECT_EQ(options->language, "ru");
    EXPECT_TRUE(options->physicsDebug);
    EXPECT_EQ(options->window, Size(1280, 720));
    EXPECT_FALSE(options->help);
}

TEST(AppOptions, DefaultsWithNoArguments) {
    std::string error;
    const auto options = parseAppOptions({}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    // Zero stands for "not given": the option itself refuses 0, as the table of bad arguments
    // shows.
    EXPECT_EQ(options->frames, 0);
    EXPECT_EQ(options->window, Size(960, 540));
    EXPECT_TRUE(options->language.empty());
}

TEST(AppOptions, RefusesBadArguments) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // Each row breaks one rule. "12x" shows that a number must use up the whole text, "10x10" is
    // well formed but refused as a size, and an empty script name counts as a bad value, not a
    // missing one.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "bad value for --frames: 0"},
        {{"--frames", "12x"}, "bad value for --frames: 12x"},
        {{"--lang", "de"}, "bad value for --lang: de"},
        {{"--window", "800"}, "bad value for --window: 800"},
        {{"--window", "10x10"}, "bad value for --window: 10x10"},
        {{"--window", "800x-600"}, "bad value for --window: 800x-600"},
        {{"--script", ""}, "bad value for --script: "},
    };
    for (const Case& c : cases) {
        std::string error;
        // The first argument labels a failure, so every row needs at least one.
        EXPECT_FALSE(parseAppOptions(c.arguments, error)) << c.arguments[0];
        EXPECT_EQ(error, c.error);
    }
}
