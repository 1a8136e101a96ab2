/*
 * Readies the folders for an output file and writes its bytes, replacing what the file held.
 * Folders come first, since opening a file does not create them.
 */
#include "Output.h"

#include <fstream>

namespace assetgen {

std::filesystem::path prepareOutput(const std::filesystem::path& root, std::string_view relative) {
    std::filesystem::path file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    return file;
}

bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test lets errors in buffered bytes count too.
    return static_cast<bool>(out.flush());
}

}  // namespace assetgen
