// The device's language, as the desktop reports it.
#pragma once

#include <functional>
#include <string>

namespace SystemLanguage {

// Reads an environment variable; null when it is not set.
using Environment = std::function<const char*(const char* name)>;

// The two-letter code of the language in use, lower case ("ru", "en", "de"...). `chosen` (the
// --lang option) wins when it is not empty; otherwise the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty gives it ("ru_RU.UTF-8" gives "ru"). "C", "POSIX" or nothing
// gives "en".
std::string code(const std::string& chosen, const Environment& environment);

// The same from the running application's --lang option and the process environment.
std::string current();

}  // namespace SystemLanguage
