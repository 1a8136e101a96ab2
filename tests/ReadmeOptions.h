// The command-line options the README documents, read from the README itself, so that a --help
// test fails when the README and the program drift apart.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace testing_support {

// The README at the top of the source tree (SV_TEST_DATA_DIR is tests/<folder>/data).
inline std::string readmeText() {
    const std::filesystem::path top =
        std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path();
    std::ifstream in(top / "README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "--name" in the README between the first line holding `from` and the next line
// holding `to` (the end of the file when there is none).
inline std::set<std::string> readmeOptions(const std::string& from, const std::string& to) {
    const std::string text = readmeText();
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return {};
    const std::size_t end = text.find(to, start);
    const std::string part = text.substr(start, end == std::string::npos ? end : end - start);
    std::set<std::string> options;
    auto nameCharacter = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
    for (std::size_t at = part.find("--"); at != std::string::npos; at = part.find("--", at + 2)) {
        std::size_t end = at + 2;
        if (end >= part.size() || part[end] < 'a' || part[end] > 'z')
            continue;
        while (end < part.size() && nameCharacter(part[end]))
            ++end;
        options.insert(part.substr(at, end - at));
        at = end - 2;
    }
    return options;
}

}  // namespace testing_support
