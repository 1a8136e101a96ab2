/*
 * Checks how the language code is chosen from the command-line option and the environment. Each
 * case supplies its own variables through a lookup function, so the real environment is neither
 * read nor changed. The order is the option, then LC_ALL, LC_MESSAGES and LANG.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "services/SystemLanguage.h"

namespace {

struct LanguageCase {
    const char* chosen;  // the --lang option
    std::map<std::string, std::string> environment;
    const char* expected;
};

class SystemLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SystemLanguageTest, OptionThenLcAllThenLcMessagesThenLang) {
    const LanguageCase& c = GetParam();
    // Answers like getenv, with null for an unset variable. The returned pointer stays valid
    // because the map belongs to the test's parameter.
    const auto lookup = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(SystemLanguage::code(c.chosen, lookup), c.expected);
}

// "ru_RU.UTF-8" is cut to "ru" and "RU" is put in lower case. An empty LC_ALL counts as unset, so
// LANG decides; "C", "POSIX" and no setting give "en".
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemLanguageTest,
    ::testing::Values(LanguageCase{"", {{"LANG", "ru_RU.UTF-8"}}, "ru"},
                      LanguageCase{"", {{"LANG", "de_DE.UTF-8"}}, "de"},
                      LanguageCase{"", {{"LC_ALL", "ru_UA"}, {"LANG", "en_US.UTF-8"}}, "ru"},
                      LanguageCase{"", {{"LC_MESSAGES", "RU"}, {"LANG", "en_US"}}, "ru"},
                      LanguageCase{"", {{"LC_ALL", ""}, {"LANG", "ru_RU"}}, "ru"},
                      LanguageCase{"en", {{"LANG", "ru_RU.UTF-8"}}, "en"},
                      LanguageCase{"ru", {}, "ru"}, LanguageCase{"", {{"LANG", "C.UTF-8"}}, "en"},
                      LanguageCase{"", {{"LC_ALL", "POSIX"}}, "en"}, LanguageCase{"", {}, "en"}));

}  // namespace
