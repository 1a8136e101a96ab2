// The game's files: read-only resource folders and the writable folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the game's files are: one instance, set up at launch and never destroyed (so that
// static destructors may still save at exit). Game thread only, except the static helpers,
// which any thread may call.
class Files {
public:
    static Files& instance();

    // Folders searched, in order, for files shipped with the game.
    void setResourceFolders(std::vector<std::string> folders);
    const std::vector<std::string>& resourceFolders() const { return resourceFolders_; }
    // The full path of a shipped file: an absolute path is returned as it is; a relative one is
    // looked up in the resource folders, then in the writable folder. Empty when not found.
    std::string fullPath(const std::string& relative) const;

    // The folder where the game keeps what it writes (the save file), ending in '/'. By default
    // $XDG_DATA_HOME/<application>/ (an absolute $XDG_DATA_HOME only), falling back to
    // ~/.local/share/<application>/. Empty until set.
    const std::string& writableFolder() const { return writableFolder_; }
    // Overrides the writable folder (a command-line option, or a test's temporary folder).
    void setWritableFolder(std::string folder);
    // Sets the default writable folder for the application's name.
    void useDefaultWritableFolder(const std::string& applicationName);

    // True for an existing regular file.
    static bool exists(const std::string& path);
    // The whole content of a regular file, or nullopt.
    static std::optional<std::string> readText(const std::string& path);
    // Replaces the file atomically: a temporary file in the same folder, written, synced to disk,
    // then renamed over the old one, and the folder synced. Creates missing folders. False (and
    // one log line) when any step failed; the old file is then untouched and no temporary is left.
    static bool writeAtomically(const std::string& path, const std::string& contents);
    // Removes the temporaries that writeAtomically leaves beside `path` when the process is
    // killed mid-write ("<name>.tmp.XXXXXX"); call it at start-up, before anything writes
    // `path`. The number removed (one log line when any).
    static int removeStaleTemporaries(const std::string& path);

private:
    std::vector<std::string> resourceFolders_;
    std::string writableFolder_;
};

}  // namespace engine
