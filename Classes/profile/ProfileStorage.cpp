#include "profile/ProfileStorage.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "profile/Profile.h"

namespace ProfileStorage {

namespace {

// The profile whose last save to `path` failed, kept until a save there succeeds: the next
// screen reads it instead of the older file.
struct Unsaved {
    std::string path;
    engine::RefPtr<engine::Dictionary> root;
};

// Never destroyed, like the files: a manager alive at exit still saves through it.
Unsaved& unsaved() {
    static auto* kept = new Unsaved;
    return *kept;
}

// The rename stays within the folder, so it fails only where a save would fail too: the file is
// then left where it is, and no save can replace it.
void moveAside(const std::string& path) {
    const std::string aside = freeName(path + ".unreadable");
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        engine::log("Unreadable save file %s could not be moved aside: %s", path.c_str(),
                    error.message().c_str());
        return;
    }
    engine::log("Unreadable save file kept as %s", aside.c_str());
}

}  // namespace

std::string freeName(const std::string& stem) {
    std::string candidate = stem;
    std::error_code error;
    for (int n = 1; std::filesystem::exists(candidate, error); ++n)
        candidate = stem + "." + std::to_string(n);
    return candidate;
}

std::string savePath() {
    return engine::Files::instance().writableFolder() + Profile::FILE_NAME;
}

void removeStaleTemporaries() {
    engine::Files::removeStaleTemporaries(savePath());
}

engine::RefPtr<engine::Dictionary> read() {
    const std::string saved = savePath();
    if (unsaved().root && unsaved().path == saved)
        return unsaved().root;
    if (engine::Files::exists(saved)) {
        if (auto root = engine::plist::readFile(saved))
            return root;
        moveAside(saved);
    }
    const std::string shipped = engine::Files::instance().fullPath(Profile::FILE_NAME);
    if (shipped.empty() || shipped == saved)
        return nullptr;
    return engine::plist::readFile(shipped);
}

bool write(const engine::RefPtr<engine::Dictionary>& root) {
    const std::string path = savePath();
    if (engine::plist::writeFile(*root, path)) {
        unsaved() = {};
        return true;
    }
    unsaved() = {path, root};
    engine::log("Profile kept in memory; %s left as it was", path.c_str());
    return false;
}

}  // namespace ProfileStorage
