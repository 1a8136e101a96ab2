// How a test starts one of this build's programs from a shell.
#pragma once

#include <string>

namespace testing_support {

// The shell words that run the program at `path`, quoted; through the build's emulator when the
// build is for another processor than the one running the tests.
inline std::string programCommand(const std::string& path) {
    const std::string emulator = SV_EMULATOR;
    const std::string quoted = "'" + path + "'";
    return emulator.empty() ? quoted : emulator + " " + quoted;
}

}  // namespace testing_support
