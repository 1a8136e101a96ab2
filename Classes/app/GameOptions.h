// The options the game's own entry point reads before the engine reads the rest: the one list
// that --help prints after the engine's, for tools that document the command line as well.
#pragma once

#include <vector>

#include "engine/app/AppOptions.h"

namespace GameOptions {

inline constexpr const char* kSample = "--sample";
inline constexpr const char* kBattle = "--battle";
inline constexpr const char* kExportSave = "--export-save";
inline constexpr const char* kImportSave = "--import-save";
inline constexpr const char* kRobot = "--robot";
inline constexpr const char* kSeed = "--seed";
inline constexpr const char* kActions = "--actions";
inline constexpr const char* kUntil = "--until";
inline constexpr const char* kKeepGoing = "--keep-going";

// The game's own options, in the order --help lists them.
const std::vector<engine::OptionHelp>& table();

}  // namespace GameOptions
