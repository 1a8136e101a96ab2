#include "profile/SaveTransfer.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "profile/Profile.h"
#include "profile/ProfileStorage.h"
#include "profile/SaveFileCheck.h"

namespace SaveTransfer {

namespace {

// Copies the save file to the first free kept name; the copy's name, or empty (with `error`).
std::string keepAside(const std::string& saved, std::error_code& error) {
    const std::string kept = ProfileStorage::freeName(saved + KEPT_SUFFIX);
    // Refuses to replace a file, should one appear under the name in the meantime.
    if (!std::filesystem::copy_file(saved, kept, std::filesystem::copy_options::none, error))
        return {};
    return kept;
}

}  // namespace

Outcome exportSave(const std::string& path) {
    const std::string saved = ProfileStorage::savePath();
    const bool hasSave = engine::Files::exists(saved);
    // The loader would put an unreadable save aside and read a new player's profile instead.
    if (hasSave && !engine::plist::readFile(saved))
        return {false, "The save file " + saved + " cannot be read. Nothing was exported."};
    Profile profile;
    if (!engine::plist::writeFile(*profile.toDictionary(), path))
        return {false, "The progress could not be written to " + path};
    return {true, "Progress exported to " + path +
                      (hasSave ? "" : " (a new player's: there was no save file yet)")};
}

Outcome importSave(const std::string& path, const SaveFileCheck& check) {
    const SaveFileCheck::Result checked = check.checkFile(path);
    if (!checked.root) {
        return {false, path + " is not a save file this game can read: " + checked.problem +
                           ". Nothing was changed."};
    }
    const std::string saved = ProfileStorage::savePath();
    std::string kept;
    if (engine::Files::exists(saved)) {
        std::error_code error;
        kept = keepAside(saved, error);
        if (kept.empty()) {
            return {false, "The save file " + saved + " could not be kept aside (" +
                               error.message() + "). Nothing was changed."};
        }
    }
    if (!engine::plist::writeFile(*checked.root, saved)) {
        std::error_code ignored;
        if (!kept.empty())
            std::filesystem::remove(kept, ignored);
        return {false, "The save file " + saved + " could not be replaced. Nothing was changed."};
    }
    // Read back and written again by the profile itself, so the save holds what the game keeps.
    { Profile imported; }
    std::string message = "Progress imported from " + path;
    message += kept.empty() ? " (there was no earlier save file)"
                            : "; the earlier save file is kept as " + kept;
    return {true, message};
}

}  // namespace SaveTransfer
