// The command line of the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// What the command line asked for.
struct AppOptions {
    bool headless = false;       // no window, no sound device
    std::string scriptFile;      // play a script of commands (headless)
    int frames = 0;              // stop after this many frames (0: when the game ends)
    std::string screenshotPath;  // write the last frame as a PNG, then stop
    std::string demoFolder;      // play the demo script headless, screenshots into this folder
    std::string dataFolder;      // the writable folder (the save file), instead of the default
    std::string resourceFolder;  // the game data, instead of the build's folder
    std::string language;        // "ru" or "en"; empty: the system's language
    bool physicsDebug = false;   // draw the battle's physics bodies
    Size window{960, 540};       // the window's size in pixels (headless too)
    bool help = false;
};

// Reads the arguments after the program's name. Null, with a message in `error`, for an unknown
// option, a missing value or a value out of range.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& arguments,
                                          std::string& error);

// One option of a command line as its help lists it.
struct OptionHelp {
    std::string name;     // "--frames"
    std::string value;    // what follows it ("N"); empty for a flag
    std::string summary;  // one line on what it does
};

// The options parseAppOptions reads, in the order the help lists them.
const std::vector<OptionHelp>& appOptionTable();

// The usage text printed by --help: the engine's options, then `extra` (the application's own,
// which it reads before handing the rest over), then the script commands.
std::string appOptionsHelp(const std::string& program, const std::vector<OptionHelp>& extra = {});

}  // namespace engine
