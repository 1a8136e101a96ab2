// The command line's save transfer: --export-save FILE and --import-save FILE.
#pragma once

#include <string>

#include "profile/SaveFileCheck.h"

// Run in place of the game once the folders are set up (--data-dir and --resources apply). Each
// prints what it did on standard output, or what is wrong on standard error, and returns the
// process's exit code: 0 when done, 1 when refused or failed (nothing changed then).
namespace SaveCommands {

// The ids the game's data knows: unit kinds, building levels (the run of ids from 1 that an
// upgrade can reach), powers with their types, the campaign's stages and stage groups (and the
// group the last stage's win opens), the tutorials, the levels of the experience table.
KnownIds knownIds();

int exportSave(const std::string& path);
int importSave(const std::string& path);

}  // namespace SaveCommands
