// The command line's robot players: --robot tutorial, and --robot explore --seed S --actions N
// [--until K]. They play the game headless on the save in --data-dir (replaced by a new
// player's), print what they do on standard output and exit non-zero when the game breaks a
// rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace RobotCommand {

struct Options {
    std::string mode;  // "tutorial" or "explore"
    uint64_t seed = 1;
    int actions = 1000;
    int until = 0;  // 0: the whole run
    bool keepGoing = false;
};

// The command line's values as given ("" for one not given): --robot, --seed, --actions,
// --until, and whether --keep-going was.
struct Given {
    std::string mode, seed, actions, until;
    bool keepGoing = false;
};

// The options the values give; nothing, with what is wrong in `error`, for a value out of
// range or one given without --robot. A mode of "" with no other value is not an error: no
// robot plays (and `error` stays empty).
std::optional<Options> parse(const Given& given, std::string& error);

// Runs the robot once the application has set up the folders and the language; the exit code.
// `program` is the executable's name, for the replay line.
int run(const Options& options, const std::string& program);

}  // namespace RobotCommand
