/*
 * Keeps one line of text in static memory and writes it to standard output and standard error when
 * a fatal signal or the sanitizer's death callback comes.
 */
#include "robot/CrashNote.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace CrashNote {

namespace {

// Written from a signal handler: a fixed buffer, no allocation.
std::array<char, 2048> note{};
std::size_t noteLength = 0;
bool installed = false;

void writeNote() {
    if (noteLength == 0)
        return;
    for (int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        [[maybe_unused]] const ssize_t written = ::write(stream, note.data(), noteLength);
    }
}

void onSignal(int signal) {
    writeNote();
    // With the default action back in place, the raise below ends the process instead of entering
    // this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void install() {
    installed = true;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(writeNote);
#endif
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onSignal);
}

}  // namespace

void set(const std::string& line) {
    if (!installed)
        install();
    // Counts the newline: 5 characters give 6, and 3000 are cut to 2046 plus the newline.
    noteLength = std::min(line.size() + 1, note.size() - 1);
    std::memcpy(note.data(), line.data(), noteLength - 1);
    note[noteLength - 1] = '\n';
}

void clear() {
    noteLength = 0;
}

}  // namespace CrashNote
