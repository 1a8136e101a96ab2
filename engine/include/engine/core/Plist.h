// Reading and writing XML property lists.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine::plist {

// Parses plist text whose root is a dictionary. Every value becomes text (<true/> reads "true",
// <false/> "false", numbers and dates as written), a dictionary or an array. Malformed, truncated
// or binary input, nesting deeper than 256 levels, or a root that is not a dictionary, gives null
// and one log line naming `source`. So does a reference to a character XML cannot carry, such
// as "&#0;": the file is refused rather than its text cut short at the NUL.
RefPtr<Dictionary> parse(std::string_view text, std::string_view source = "<text>");

// Reads a plist file by full path; a missing or unreadable file gives null and one log line.
RefPtr<Dictionary> readFile(const std::string& path);

// The standard XML plist text of the dictionary: text values as <string>, in key order. What
// XML cannot carry becomes U+FFFD. Empty (and one log line) when the dictionary nests more than
// 256 levels deep, or when two keys of one dictionary would be written as the same text (they
// differ only in invalid UTF-8 or control characters): the file would hold a key twice.
std::string write(const Dictionary& dictionary);

// Writes the dictionary to `path`, replacing the file atomically. False (and one log line) when
// the file could not be written; the old file is then left as it was.
bool writeFile(const Dictionary& dictionary, const std::string& path);

}  // namespace engine::plist
