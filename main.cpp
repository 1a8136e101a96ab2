// The game's entry point: the command line, the window or the headless driver, the first scene.
// `--sample` shows the engine's sample scene instead of the game; `--battle STAGE` starts with
// that stage's battle (a stage file such as levels/level_1_1.plist); `--export-save FILE` and
// `--import-save FILE` move the player's progress out and in instead of starting the game;
// `--robot tutorial|explore` plays the game headless as a robot player.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameOptions.h"
#include "app/SaveCommands.h"
#include "engine/app/Application.h"
#include "engine/app/SampleScene.h"
#include "robot/RobotCommand.h"

namespace {

constexpr const char* kTitle = "Steel Vanguard";
// One of the icons the asset tool draws for the desktop, the size window managers show best.
constexpr const char* kWindowIcon = "app_icon/128.png";

// Where the game data is, from the executable's folder: "Resources" beside it in the build tree,
// the installed data folder (share/steel-vanguard beside bin/) once installed.
std::vector<std::string> dataFolders() {
    return {"Resources", SV_INSTALLED_DATA};
}

// Removes `name` and the value after it from the arguments; the value, or empty when absent.
// A name with no value after it is removed and noted in `missing`.
std::string takeValued(std::vector<const char*>& arguments, std::string_view name,
                       std::string& missing) {
    const auto option = std::find_if(arguments.begin(), arguments.end(),
                                     [name](const char* a) { return std::string_view(a) == name; });
    if (option == arguments.end())
        return {};
    if (option + 1 == arguments.end() || std::string_view(*(option + 1)).empty()) {
        missing = name;
        arguments.erase(option, std::min(option + 2, arguments.end()));
        return {};
    }
    std::string value = *(option + 1);
    arguments.erase(option, option + 2);
    return value;
}

// Removes the flag `name` from the arguments; whether it was there.
bool takeFlag(std::vector<const char*>& arguments, std::string_view name) {
    const auto flag = std::find_if(arguments.begin(), arguments.end(),
                                   [name](const char* a) { return std::string_view(a) == name; });
    if (flag == arguments.end())
        return false;
    arguments.erase(flag);
    return true;
}

int runSample(std::vector<const char*> arguments) {
    engine::SampleAppDelegate delegate("fonts/vordanfont.fnt");
    engine::Application application(kTitle, delegate);
    application.setDefaultResourceFolders(dataFolders());
    application.setOwnOptions(GameOptions::table());
    return application.run(static_cast<int>(arguments.size()), arguments.data());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> arguments(argv, argv + argc);
    if (takeFlag(arguments, GameOptions::kSample))
        return runSample(std::move(arguments));
    std::string missing;
    const std::string firstStage = takeValued(arguments, GameOptions::kBattle, missing);
    const std::string exportFile = takeValued(arguments, GameOptions::kExportSave, missing);
    const std::string importFile = takeValued(arguments, GameOptions::kImportSave, missing);
    RobotCommand::Given robot;
    robot.mode = takeValued(arguments, GameOptions::kRobot, missing);
    robot.seed = takeValued(arguments, GameOptions::kSeed, missing);
    robot.actions = takeValued(arguments, GameOptions::kActions, missing);
    robot.until = takeValued(arguments, GameOptions::kUntil, missing);
    robot.keepGoing = takeFlag(arguments, GameOptions::kKeepGoing);
    if (!missing.empty()) {
        std::fprintf(stderr, "%s needs a value\n", missing.c_str());
        return 2;
    }
    AppDelegate delegate(firstStage);
    engine::Application application(kTitle, delegate);
    application.setDefaultResourceFolders(dataFolders());
    application.setOwnOptions(GameOptions::table());
    const int count = static_cast<int>(arguments.size());
    if (!exportFile.empty() && !importFile.empty()) {
        std::fputs("--export-save and --import-save cannot be given together\n", stderr);
        return 2;
    }
    std::string robotError;
    const std::optional<RobotCommand::Options> robotOptions =
        RobotCommand::parse(robot, robotError);
    if (!robotError.empty()) {
        std::fprintf(stderr, "%s\n", robotError.c_str());
        return 2;
    }
    if (robotOptions) {
        const std::string program = argv[0];
        return application.runTask(count, arguments.data(), [&robotOptions, &program] {
            return RobotCommand::run(*robotOptions, program);
        });
    }
    if (!exportFile.empty()) {
        return application.runTask(count, arguments.data(),
                                   [&exportFile] { return SaveCommands::exportSave(exportFile); });
    }
    if (!importFile.empty()) {
        return application.runTask(count, arguments.data(),
                                   [&importFile] { return SaveCommands::importSave(importFile); });
    }
    application.setWindowIcon(kWindowIcon);
    application.setDemoScript(AppDelegate::demoScript());
    return application.run(static_cast<int>(arguments.size()), arguments.data());
}
