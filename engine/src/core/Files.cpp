#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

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
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

void Files::setResourceFolders(std::vector<std::string> folders) {
    for (std::string& folder : folders)
        folder = withTrailingSlash(std::move(folder));
    resourceFolders_ = std::move(folders);
}

std::string Files::fullPath(const std::string& relative) const {
    if (relative.empty())
        return {};
    if (relative.front() == '/')
        return relative;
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
    if (!exists(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(text).str();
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
    std::string temporary = path + ".tmp.XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        log("Cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private to its owner; give it the usual permissions.
    ::fchmod(fd, 0644);

    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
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

}  // namespace engine
