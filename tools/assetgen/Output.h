// Where generated files go: paths below the output folder, with their folders created.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace assetgen {

// The full path of `relative` below `root`, after creating the folders it needs.
// Throws std::filesystem::filesystem_error when a folder cannot be created.
std::filesystem::path prepareOutput(const std::filesystem::path& root, std::string_view relative);

// Writes bytes to a file; false when it cannot be written.
bool writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace assetgen
