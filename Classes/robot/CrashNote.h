// The line a robot leaves behind when the game crashes under it: which step it was on and how to
// replay the run up to there, written when a sanitizer stops the process or a fatal signal comes.
#pragma once

#include <string>

namespace CrashNote {

// Sets the line to write if the process dies from now on (the first call installs the
// handlers). Cheap enough to call before every action.
void set(const std::string& line);
// Nothing is written from now on.
void clear();

}  // namespace CrashNote
