#include "app/GameOptions.h"

namespace GameOptions {

const std::vector<engine::OptionHelp>& table() {
    static const std::vector<engine::OptionHelp> options = {
        {kSample, "", "show the engine's sample scene instead of the game"},
        {kBattle, "STAGE", "start in the battle of a stage file (levels/level_1_1.plist)"},
        {kExportSave, "FILE", "write your progress to FILE and exit"},
        {kImportSave, "FILE",
         "check FILE and make it your progress, keeping the old save beside it, and exit"},
    };
    return options;
}

}  // namespace GameOptions
