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

// The game's own options, in the order --help lists them.
const std::vector<engine::OptionHelp>& table();

}  // namespace GameOptions
