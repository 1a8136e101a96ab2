#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {
// Both never destroyed, so that static destructors may still log at exit.
std::function<void(const std::string&)>& sink() {
    static auto* current = new std::function<void(const std::string&)>;
    return *current;
}

// Worker threads log too: one line at a time reaches the sink or standard error. Recursive, so
// that a sink may itself log.
std::recursive_mutex& sinkMutex() {
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);
    std::lock_guard lock(sinkMutex());
    if (sink()) {
        sink()(line);
    } else {
#ifdef __ANDROID__
        // A phone's standard error goes nowhere: the lines go to the system log.
        __android_log_write(ANDROID_LOG_INFO, "game", line.c_str());
#else
        std::fprintf(stderr, "%s\n", line.c_str());
#endif
    }
}

std::string logName(std::string_view name) {
    return name.empty() ? std::string("(no name)") : std::string(name);
}

void setLogSink(std::function<void(const std::string&)> newSink) {
    std::lock_guard lock(sinkMutex());
    sink() = std::move(newSink);
}

}  // namespace engine
