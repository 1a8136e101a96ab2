// A task run in place of the game: the command line's folders are set up for it, its result is
// the exit code, and a command line that cannot be read never reaches it.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/core/Files.h"

namespace {

struct NoGame : engine::AppDelegate {
    void applicationDidFinishLaunching() override { ++launches; }
    int launches = 0;
};

int runTask(engine::AppDelegate& delegate, const std::vector<std::string>& arguments,
            const std::function<int()>& task) {
    std::vector<const char*> argv = {"game"};
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    engine::Application application("Test Game", delegate);
    return application.runTask(static_cast<int>(argv.size()), argv.data(), task);
}

}  // namespace

TEST(ApplicationTask, RunsWithTheDataFolderSetUpAndGivesItsExitCode) {
    platform_test::TempFolder folder;
    NoGame delegate;
    std::string seen;

    const int code = runTask(delegate, {"--data-dir", folder.file("data"), "--headless"}, [&] {
        seen = engine::Files::instance().writableFolder();
        return 7;
    });

    EXPECT_EQ(code, 7);
    EXPECT_EQ(seen.rfind(folder.file("data"), 0), 0u) << seen;
    EXPECT_EQ(delegate.launches, 0);
}

TEST(ApplicationTask, ABadCommandLineNeverRunsIt) {
    NoGame delegate;
    bool ran = false;
    testing::internal::CaptureStderr();

    const int code = runTask(delegate, {"--frames", "many"}, [&] {
        ran = true;
        return 0;
    });

    EXPECT_NE(testing::internal::GetCapturedStderr().find("bad value for --frames"),
              std::string::npos);
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(ran);
}
