// The engine's log: one formatted line to standard error.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Writes one printf-style line to standard error (a newline is added).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// How a log line names a file, key or frame: the name itself, or "(no name)" when it is empty,
// so that no line reads as if a word were missing.
std::string logName(std::string_view name);

// Receives every log line instead of standard error while set (tests capture lines with it);
// an empty function restores standard error.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
