/*
 * Reduces a locale name to a lower-case language code, from the explicit choice first and the
 * environment second. The environment arrives as a function, so code() itself never reads the
 * process variables.
 */
#include "services/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

#include "engine/app/Application.h"

namespace SystemLanguage {

namespace {

// "ru_RU.UTF-8" -> "ru", "de" -> "de", "C" and "POSIX" -> "en".
std::string languageOfLocale(const std::string& locale) {
    // The prefix test catches "C.UTF-8", which the loop below would turn into "c".
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
        return "en";
    std::string language;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A name that starts with a non-letter, such as "_RU", leaves nothing and gives "en".
    return language.empty() ? "en" : language;
}

}  // namespace

std::string code(const std::string& chosen, const Environment& environment) {
    if (!chosen.empty())
        return languageOfLocale(chosen);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value && *value)
            return languageOfLocale(value);
    }
    return "en";
}

std::string current() {
    return code(engine::Application::options().language,
                [](const char* name) { return std::getenv(name); });
}

}  // namespace SystemLanguage
