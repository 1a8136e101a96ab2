/*
 * Keeps two replaceable callbacks, one for texts and one for the language, with empty text and
 * English as the fallbacks. format looks a text up with get and passes it to fill.
 */
#include "catalogue/LocalisedStrings.h"

namespace LocalisedStrings {

namespace {
Source& source() {
    static Source installed;
    return installed;
}

LanguageSource& languageSource() {
    static LanguageSource installed;
    return installed;
}
}  // namespace

void setSource(Source newSource) {
    source() = std::move(newSource);
}

std::string get(const char* key) {
    return source() ? source()(key) : std::string();
}

std::string fill(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i + 1) + "}";
        // The search resumes after the inserted value, so a value containing its own mark cannot
        // loop forever: filling "{1}" with "{1}" ends after one replacement.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

std::string format(const char* key, const std::vector<std::string>& values) {
    return fill(get(key), values);
}

void setLanguageSource(LanguageSource newSource) {
    languageSource() = std::move(newSource);
}

bool isRussian() {
    return languageSource() && languageSource()();
}

}  // namespace LocalisedStrings
