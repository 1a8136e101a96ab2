/*
 * Gives a fuzzing process its own scratch folder and points the engine's file lookup at it. The
 * folder is made on the first call of scratch(), which the other functions go through, and removed
 * at exit.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace fuzz {

namespace {

// In memory when the machine has a shared-memory folder: inputs are written many times a second.
std::string makeScratch() {
    namespace fs = std::filesystem;
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's files.
    const fs::path folder = base / ("sv-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder.string() + "/";
}

void removeScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch(), ignored);
}

}  // namespace

const std::string& scratch() {
    static const std::string folder = makeScratch();
    return folder;
}

void setUp() {
    static const bool done = [] {
        engine::setLogSink([](const std::string&) {});
        engine::Files::instance().setWritableFolder(scratch());
        engine::Files::instance().setResourceFolders({scratch(), SV_RESOURCE_DIR});
        // Registered after scratch() has built its static string, so at exit the handler runs
        // before that string is destroyed.
        std::atexit(removeScratch);
        return true;
    }();
    static_cast<void>(done);
}

void writeScratch(const std::string& name, std::string_view text) {
    std::ofstream(scratch() + name, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace fuzz
