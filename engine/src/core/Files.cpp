/*
 * Finds resources, reads whole files, and replaces files so that a reader sees either the old
 * contents or the new. Relative names depend on the resource and writable folders, which must be
 * set before they can be found there. A write goes to a temporary beside the target, is flushed,
 * then renamed over it; removeStaleTemporaries finds leftovers by the same naming pattern.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An empty folder stays empty: turning it into "/" would move joined names to the root.
std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

// What writeAtomically adds to the target's name for its temporary, before six random characters.
constexpr const char* kTemporarySuffix = ".tmp.";
// Must equal the number of X characters in writeAtomically's template, or removeStaleTemporaries
// no longer matches the names.
constexpr std::size_t kTemporaryRandomLength = 6;

// Writes every byte, retrying short writes and interruptions.
bool writeAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable.
void syncFolder(const std::string& folder) {
    // An empty folder means the target was a bare file name, so the current directory is flushed.
    // Failure is ignored, as the new contents already stand under the target's name.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Files& Files::instance() {
    // Never destroyed: a save made by a static's destructor at exit still finds its folder.
    static Files* files = new Files;
    return *files;
}

void Files::setResourceFolders(std::vector<std::string> folders) {
    for (std::string& folder : folders)
        folder = withTrailingSlash(std::move(folder));
    resourceFolders_ = std::move(folders);
}

std::string Files::fullPath(const std::string& relative) const {
    if (relative.empty())
        return {};
    // An absolute path comes back unchecked, so the file may not exist.
    if (relative.front() == '/')
        return relative;
    // The first folder holding the file wins, and the writable folder is tried last, so a file
    // there can't override a resource of the same name.
    for (const std::string& folder : resourceFolders_) {
        std::string candidate = folder + relative;
        if (exists(candidate))
            return candidate;
    }
    if (!writableFolder_.empty()) {
        std::string candidate = writableFolder_ + relative;
        if (exists(candidate))
            return candidate;
    }
    return {};
}

void Files::setWritableFolder(std::string folder) {
    writableFolder_ = withTrailingSlash(std::move(folder));
}

void Files::useDefaultWritableFolder(const std::string& applicationName) {
    std::string folder;
    // A relative or empty XDG_DATA_HOME is passed over. With HOME=/home/u and the application
    // "demo", the result is /home/u/.local/share/demo/; with neither variable usable it is
    // ./demo/.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        folder.append(dataHome);
    } else if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        folder.append(home).append("/.local/share");
    } else {
        folder.append(".");
    }
    folder = withTrailingSlash(std::move(folder));
    folder.append(applicationName);
    setWritableFolder(std::move(folder));
}

bool Files::exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> Files::readText(const std::string& path) {
    // Checked before opening: opening a pipe would wait for a writer.
    if (!exists(path))
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    // Checked again on the open descriptor, since the path may have come to name something else
    // after the first check.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Read straight into the text, sized from the file; a file that changed size meanwhile is
    // read to its end.
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    char more[4096];
    for (;;) {
        // Once the sized text is full, reading goes on through the small block until read returns
        // 0. A file that grew from 10 bytes to 15 fills the 10, then appends 5.
        const bool sized = filled < text.size();
        const ssize_t got = sized ? ::read(fd, text.data() + filled, text.size() - filled)
                                  : ::read(fd, more, sizeof more);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        if (sized) {
            filled += static_cast<std::size_t>(got);
        } else {
            text.resize(filled);
            text.append(more, static_cast<std::size_t>(got));
            filled = text.size();
        }
    }
    ::close(fd);
    // Drops the unused zero bytes if the file shrank: sized for 10 with 7 read, it ends at 7.
    text.resize(filled);
    return text;
}

bool Files::writeAtomically(const std::string& path, const std::string& contents) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string folder = target.parent_path().string();
    std::error_code error;
    if (!folder.empty())
        fs::create_directories(folder, error);
    if (error) {
        log("Cannot create folder %s: %s", folder.c_str(), error.message().c_str());
        return false;
    }

    // A unique temporary name beside the target, so the rename stays within one file system.
    std::string temporary = path + kTemporarySuffix + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        log("Cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private to its owner; give it the usual permissions.
    ::fchmod(fd, 0644);

    // Flushed before the rename, so a crash can't leave the target's name on contents that never
    // reached the disk.
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    // Saved before close, which may change errno; the message below uses it when the write or
    // flush failed, and close's own error otherwise.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        log("Cannot write %s: %s", path.c_str(), std::strerror(written ? errno : writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        log("Cannot replace %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

// Call it only while no write to the same path is under way: a temporary in use looks just like a
// stale one.
int Files::removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string prefix = target.filename().string() + kTemporarySuffix;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    int removed = 0;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // For "save.dat" the prefix "save.dat.tmp." has 13 characters, so only regular files with
        // 19-character names starting with it are removed; "save.dat.tmp.Ab12Cd" matches, a longer
        // name doesn't.
        if (name.size() != prefix.size() + kTemporaryRandomLength || !name.starts_with(prefix) ||
            !entries->is_regular_file())
            continue;
        std::error_code removeError;
        if (fs::remove(entries->path(), removeError)) {
            ++removed;
        } else {
            log("Cannot remove the stale temporary %s: %s", entries->path().c_str(),
                removeError.message().c_str());
        }
    }
    if (removed > 0)
        log("Removed %d temporaries of %s left by a write cut short", removed, path.c_str());
    return removed;
}

}  // namespace engine
