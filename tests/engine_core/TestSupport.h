// Helpers shared by the engine core tests: a temporary folder, captured log lines, and the
// writable folder pointed at a temporary place for the length of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace testing_support {

// The names of the entries directly in a folder.
inline std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "engine_core.XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> entries() const { return entriesOf(path_); }

private:
    std::string path_;
};

// Collects the engine's log lines while alive.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether some line holds `text`.
    bool contains(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};

// Points the writable folder somewhere else, and back when done.
class WritableFolderScope {
public:
    explicit WritableFolderScope(const std::string& folder)
        : saved_(engine::Files::instance().writableFolder()) {
        engine::Files::instance().setWritableFolder(folder);
    }
    ~WritableFolderScope() { engine::Files::instance().setWritableFolder(saved_); }
    WritableFolderScope(const WritableFolderScope&) = delete;
    WritableFolderScope& operator=(const WritableFolderScope&) = delete;

private:
    std::string saved_;
};

}  // namespace testing_support
