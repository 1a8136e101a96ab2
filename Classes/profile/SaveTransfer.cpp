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

// Why the progress may not be written to `path`; empty when it may: it names a new file in a
// folder that exists, or an existing regular file. Nothing at the path is followed or opened.
std::string exportRefusal(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (target.filename().empty())
        return "it names a folder";
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    switch (status.type()) {
        case fs::file_type::regular:
            return {};
        case fs::file_type::not_found:
            break;
        case fs::file_type::symlink:
            return "it is a symbolic link";
        case fs::file_type::directory:
            return "it is a folder";
        case fs::file_type::fifo:
            return "it is a named pipe";
        case fs::file_type::block:
        case fs::file_type::character:
            return "it is a device";
        case fs::file_type::socket:
            return "it is a socket";
        default:
            return "it cannot be looked at" + (error ? " (" + error.message() + ")" : "");
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error))
        return "there is no folder " + folder.string() + " (none is made)";
    return {};
}

}  // namespace

Outcome exportSave(const std::string& path) {
    if (const std::string refusal = exportRefusal(path); !refusal.empty()) {
        return {false, "Nothing was exported to " + path + ": " + refusal +
                           ". The progress is written only to a new file or over a regular file."};
    }
    const std::string saved = ProfileStorage::savePath();
    const bool hasSave = engine::Files::exists(saved);
    // The loader would put an unreadable save aside and read a new player's profile instead.
    if (hasSave && !engine::plist::readFile(saved))
        return {false, "The save file " + saved + " cannot be read. Nothing was exported."};
    Profile profile;
    // The folder exists, so the write makes none.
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
