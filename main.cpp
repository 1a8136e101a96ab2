// The game's entry point: the command line, the window or the headless driver, the first scene.
// `--sample` shows the engine's sample scene instead of the game; `--battle STAGE` starts with
// that stage's battle (a stage file such as levels/level_1_1.plist).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/app/Application.h"
#include "engine/app/SampleScene.h"

namespace {

constexpr const char* kTitle = "Steel Vanguard";

int runSample(std::vector<const char*> arguments) {
    engine::SampleAppDelegate delegate("fonts/vordanfont.fnt");
    engine::Application application(kTitle, delegate);
    application.setDefaultResourceFolder(SV_RESOURCE_DIR);
    return application.run(static_cast<int>(arguments.size()), arguments.data());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> arguments(argv, argv + argc);
    const auto sample = std::find_if(arguments.begin(), arguments.end(), [](const char* a) {
        return std::string_view(a) == "--sample";
    });
    if (sample != arguments.end()) {
        arguments.erase(sample);
        return runSample(std::move(arguments));
    }
    std::string firstStage;
    const auto battle = std::find_if(arguments.begin(), arguments.end(), [](const char* a) {
        return std::string_view(a) == "--battle";
    });
    if (battle != arguments.end() && battle + 1 != arguments.end()) {
        firstStage = *(battle + 1);
        arguments.erase(battle, battle + 2);
    }
    AppDelegate delegate(firstStage);
    engine::Application application(kTitle, delegate);
    application.setDefaultResourceFolder(SV_RESOURCE_DIR);
    application.setDemoScript(AppDelegate::demoScript());
    return application.run(static_cast<int>(arguments.size()), arguments.data());
}
