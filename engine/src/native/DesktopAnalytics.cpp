/*
 * Writes sessions and events as one JSON object per line. Calls arrive by method name in call,
 * which hands them to startSession, endSession or logEvent; each builds a whole line from
 * lineStart and passes it to append, which opens and closes the file every time. The only state
 * carried between calls is whether a session is open. Refusals and write failures end in a log
 * line and do not reach the caller.
 */
#include "native/DesktopAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/TextEncoding.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// "time" first on every line: the wall-clock second the line was written.
std::string lineStart() {
    return "{\"time\":" + std::to_string(clock().wallSeconds());
}

}  // namespace

// Walks the bytes once: multi-byte sequences are copied whole, and ASCII is escaped where JSON
// demands it. A tab between a and b comes out as a backslash and a t between them, with quotes
// around the whole.
std::string jsonQuoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    // Read as unsigned because plain char may be signed, and then bytes from 0x80 up would compare
    // as negative and land in the control character branch.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = bytes[i];
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(bytes + i, text.size() - i);
            // A bad byte is replaced alone and the scan resumes at the very next byte, so valid
            // text after it survives.
            if (length == 0) {
                out += kReplacementCharacter;
                ++i;
            } else {
                out.append(text.data() + i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                // JSON forbids raw control characters in strings. Byte 0x1f becomes a backslash
                // followed by u001f: six characters and the terminator, which fit the buffer of
                // eight.
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    return out;
}

DesktopAnalytics::DesktopAnalytics(Settings settings) : settings_(std::move(settings)) {}

bool DesktopAnalytics::isValidKey(std::string_view key) {
    if (key.size() != 20)
        return false;
    for (const char c : key) {
        // Explicit ASCII ranges keep the test independent of the locale.
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// An empty string means the method is known, even if the request was then refused; nullopt is kept
// for unknown methods, which NativeBridge::call logs as not found.
std::optional<std::string> DesktopAnalytics::call(std::string_view method,
                                                  const std::vector<std::string>& arguments) {
    if (method == analytics::kStartSession) {
        startSession(arguments);
    } else if (method == analytics::kEndSession) {
        endSession();
    } else if (method == analytics::kLogEvent) {
        logEvent(arguments);
    } else {
        return std::nullopt;
    }
    return std::string();
}

void DesktopAnalytics::startSession(const std::vector<std::string>& arguments) {
    // A key passed by the game wins over the settings even when it is empty, and then fails the
    // check below.
    const std::string& key = arguments.empty() ? settings_.key : arguments.front();
    // The key itself is never logged nor written.
    if (!isValidKey(key)) {
        log("Analytics session not started: the key is not 20 upper-case letters and digits");
        return;
    }
    if (inSession_)
        return;
    // The session counts as open only once its start line is in the file, so after a failed write
    // a later call tries again.
    inSession_ = append(lineStart() + ",\"session\":\"start\"}");
}

void DesktopAnalytics::endSession() {
    if (!inSession_)
        return;
    // Cleared whatever append returns: a failed write still ends the session, and a second call
    // writes no second end line.
    inSession_ = false;
    append(lineStart() + ",\"session\":\"end\"}");
}

// Arguments are the event name followed by name and value pairs. The arguments level, stage, 3
// give "event":"level","params":{"stage":"3"}; values are always written as strings.
void DesktopAnalytics::logEvent(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty()) {
        log("Analytics event without a name not logged");
        return;
    }
    // A name plus whole pairs is an odd count, so an even one, such as 4, leaves a parameter
    // without its value.
    if (arguments.size() % 2 == 0) {
        log("Analytics event %s not logged: a parameter has no value", arguments.front().c_str());
        return;
    }
    std::string line =
        lineStart() + ",\"event\":" + jsonQuoted(arguments.front()) + ",\"params\":{";
    for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
        if (i > 1)
            line += ',';
        line += jsonQuoted(arguments[i]);
        line += ':';
        line += jsonQuoted(arguments[i + 1]);
    }
    line += "}}";
    append(line);
}

bool DesktopAnalytics::append(const std::string& line) const {
    const std::string& folder = Files::instance().writableFolder();
    if (folder.empty()) {
        log("Analytics line not written: no writable folder");
        return false;
    }
    std::error_code error;
    // The error is not looked at here because a folder that could not be made shows up as a failed
    // open below.
    std::filesystem::create_directories(folder, error);
    // Joined without a separator, so the folder has to end with its own.
    const std::string path = folder + settings_.eventsFile;
    // O_APPEND puts each write at the current end of the file, so earlier lines are kept.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("Analytics line not written to %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // One write per line, so lines from one process never interleave.
    const std::string text = line + '\n';
    const ssize_t written = ::write(fd, text.data(), text.size());
    // Saved before close, which may overwrite errno.
    const int writeError = errno;
    ::close(fd);
    if (written < 0) {
        log("Analytics line not written to %s: %s", path.c_str(), std::strerror(writeError));
        return false;
    }
    if (written != static_cast<ssize_t>(text.size())) {
        log("Analytics line cut short in %s: %zd of %zu bytes written (is the disk full?)",
            path.c_str(), written, text.size());
        return false;
    }
    return true;
}

}  // namespace engine
