/*
 * Takes a file through a bounded read, a property-list parse and the rules walk, stopping at the
 * first step that fails. The reason comes back in the result's problem text, and the root is
 * handed over only while that text is empty.
 */
#include "profile/SaveFileCheck.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/Plist.h"

namespace {

// The file's text, or the reason it cannot be a save file.
std::optional<std::string> readBounded(const std::string& path, std::string& problem) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        problem = "there is no such file";
        return std::nullopt;
    }
    // Tested before opening, since opening a pipe can block until a writer appears. A symbolic
    // link to a regular file passes, as status() follows links.
    if (!std::filesystem::is_regular_file(status)) {
        problem = "it is not a regular file (a folder, a device or a pipe)";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "it cannot be read";
        return std::nullopt;
    }
    // Read at most one byte past the limit, whatever size the folder reports.
    std::string text(SaveFileCheck::kMaxFileSize + 1, '\0');
    // A file shorter than the buffer sets the fail bit here, so the length comes from gcount(),
    // not the stream's state. 1048576 bytes pass; 1048577 are refused.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > SaveFileCheck::kMaxFileSize) {
        problem = "it is larger than " + std::to_string(SaveFileCheck::kMaxFileSize) + " bytes";
        return std::nullopt;
    }
    if (text.empty()) {
        problem = "it is empty";
        return std::nullopt;
    }
    return text;
}

}  // namespace

SaveFileCheck::Result SaveFileCheck::checkFile(const std::string& path) const {
    Result result;
    const auto text = readBounded(path, result.problem);
    if (!text)
        return result;
    auto root = engine::plist::parse(*text, path);
    if (!root) {
        result.problem = "it is not a property list with a dictionary at its root";
        return result;
    }
    result.problem = check(*root);
    if (result.problem.empty())
        result.root = std::move(root);
    return result;
}

std::string SaveFileCheck::check(const engine::Dictionary& root) const {
    return SaveFileRules::firstProblem(root, known_);
}
