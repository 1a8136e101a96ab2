// The application loop: sets up the machine, the folders and the director, then runs frames
// until the game ends (or plays a script headless).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppDelegate.h"
#include "engine/app/AppOptions.h"

namespace engine {

// Runs the game; one at a time. The delegate is borrowed and must outlive the application.
class Application {
public:
    // `title` names the window; its lower-case, dashed form names the writable folder.
    Application(std::string title, AppDelegate& delegate);

    // Where the game data may be when --resources is not given: the first of these folders that
    // exists, a relative one taken from the executable's folder (so that a copy of the whole
    // installed tree runs from anywhere). When none exists the application says so and exits
    // with 1. Without any, "Resources" beside the executable is used.
    void setDefaultResourceFolders(std::vector<std::string> folders) {
        defaultResources_ = std::move(folders);
    }
    // The picture (a file of the game data) shown as the window's icon.
    void setWindowIcon(std::string file) { windowIcon_ = std::move(file); }
    // The script --demo plays (screenshot paths in it are relative to the demo folder).
    void setDemoScript(std::string script) { demoScript_ = std::move(script); }
    // The options the program reads itself before handing the command line over: --help lists
    // them after the engine's.
    void setOwnOptions(std::vector<OptionHelp> options) { ownOptions_ = std::move(options); }

    // Parses the command line and runs; the process's exit code.
    int run(int argc, const char* const* argv);
    int run(const AppOptions& options);
    // Parses the command line and sets up the folders as run() does, then calls `task` instead
    // of starting the game; the exit code is the task's (2 for a command line it cannot read).
    int runTask(int argc, const char* const* argv, const std::function<int()>& task);

    // The options of the application running now (defaults when none is).
    static const AppOptions& options();

private:
    // Parses the command line (printing the usage for --help or a bad line), then calls `then`.
    int runParsed(int argc, const char* const* argv,
                  const std::function<int(const AppOptions&)>& then);
    // False, with a line on the error stream, when no data folder was found.
    bool setUpFolders(const AppOptions& options) const;
    // Plays the demo script into the demo folder, on a scratch save unless --data-dir is given.
    int runDemo(const AppOptions& options);
    int runScript(const AppOptions& options, const std::string& script,
                  const std::string& screenshotFolder);
    int runFrames(const AppOptions& options);

    std::string title_;
    AppDelegate& delegate_;
    std::vector<std::string> defaultResources_;
    std::string windowIcon_;
    std::string demoScript_;
    std::vector<OptionHelp> ownOptions_;
};

// The first of `candidates` that is an existing folder, a relative one taken from
// `executableFolder`; nullopt when none is.
std::optional<std::filesystem::path> firstExistingFolder(
    const std::filesystem::path& executableFolder, const std::vector<std::string>& candidates);

}  // namespace engine
