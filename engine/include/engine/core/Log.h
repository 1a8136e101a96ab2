// The engine's log: one formatted line to standard error.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one printf-style line to standard error (a newline is added).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives every log line instead of standard error while set (tests capture lines with it);
// an empty function restores standard error.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
