/*
 * Lists the game's own command-line options as rows of name, argument and help text, with an empty
 * argument for those that take no value.
 */
#include "app/GameOptions.h"

namespace GameOptions {

const std::vector<engine::OptionHelp>& table() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid. The defaults in the texts (seed 1, 1000 actions) are just words here and have to be
    // changed together with the code that applies them.
    static const std::vector<engine::OptionHelp> options = {
        {kSample, "", "show the engine's sample scene instead of the game"},
        {kBattle, "STAGE", "start in the battle of a stage file (levels/level_1_1.plist)"},
        {kExportSave, "FILE", "write your progress to FILE and exit"},
        {kImportSave, "FILE",
         "check FILE and make it your progress, keeping the old save beside it, and exit"},
        {kRobot, "MODE",
         "play headless as a robot player (tutorial or explore) on the save in --data-dir, "
         "which it replaces"},
        {kSeed, "S", "the explorer's seed (1 unless given)"},
        {kActions, "N", "how many actions the explorer plays (1000 unless given)"},
        {kUntil, "K", "replay the explorer's run up to its step K and stop there"},
        {kKeepGoing, "", "the explorer plays on after a fault, noting each different one"},
    };
    return options;
}

}  // namespace GameOptions
