// The game's own executable run with a command line, as a player or a script runs it.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "ProgramCommand.h"

namespace scenario {

struct GameRun {
    int status = -1;  // the exit code; -1 when the game did not exit by itself
    std::string output;
};

// Runs the built game (SV_GAME, through the build's emulator if it has one) with `arguments`; the
// output holds standard output, and standard error too when `withErrors`.
inline GameRun runGame(const std::string& arguments, bool withErrors = true) {
    const std::string command =
        std::string("'") + SV_GAME + "' " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace scenario
