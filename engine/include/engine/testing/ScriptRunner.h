// The script mode: a text of commands, one a line, played through the headless driver.
//   frames N | tap X Y | drag X1 Y1 X2 Y2 [FRAMES] | hold X Y SECONDS | back | backspace |
//   wait-wall SECONDS | wait-loads [SECONDS] | screenshot PATH | expect-text TEXT | # comment
// wait-loads runs frames until every background texture load has arrived (10 s of real time at
// most), so that a script does not depend on how fast the machine decodes.
#pragma once

#include <string>

namespace engine {

class HeadlessDriver;

// How a script ended.
struct ScriptResult {
    bool ok = true;
    int failedLine = 0;   // 1-based; 0 when it succeeded
    std::string message;  // what went wrong, with the line number
};

// Plays `script` line by line and stops at the first failing line (a malformed command, a
// screenshot that cannot be written, an expected text that is not shown, a command left when
// the game has ended). Relative screenshot paths are taken from `screenshotFolder` (the working
// folder when empty).
ScriptResult runScript(HeadlessDriver& driver, const std::string& script,
                       const std::string& screenshotFolder = "");

}  // namespace engine
