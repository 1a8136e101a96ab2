// Moving the player's progress out of the game and back in, through a file the player names.
#pragma once

#include <string>

class SaveFileCheck;

// Export writes the progress as the game saves it (a new player's when there is no save file
// yet; nothing when the save file cannot be read), to a new file in a folder that exists or over
// an existing regular file only: a symbolic link, a folder, a pipe, a device or a missing folder
// is refused with a message saying so, and left as it was. Import replaces the save file with a
// file that the check accepts, keeping the earlier save file beside it under a free name
// ("profile.plist.before-import", then ".1", ".2"...; an earlier kept copy is never
// overwritten). A refused import changes nothing. No text read from the file is used as a path.
// Run with no ProfileManager alive (the command line): both read the profile themselves.
namespace SaveTransfer {

struct Outcome {
    bool ok = false;
    std::string message;  // what happened, or what is wrong
};

Outcome exportSave(const std::string& path);
Outcome importSave(const std::string& path, const SaveFileCheck& check);

// The suffix of the earlier save file's kept copy.
inline constexpr const char* KEPT_SUFFIX = ".before-import";

}  // namespace SaveTransfer
